/*
 * Runs one gift box from its entrance to its removal. Init plays the entrance, and the end of that
 * animation leads to the idle one. A press leads to Vanish, which offers a power-up for a video,
 * while RunDie lets the box fade and burst. Both ways end in Leave, which tells BoxManager that
 * the place is free, and both set isClick to shut out further presses.
 */
#include "economy/boxes/BoxItem.h"

#include "economy/boxes/BoxManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/util/TimeUtils.h"
#include "game/board/Board.h"
#include "game/board/TapTap.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"
#include "platform/ui/Pointer.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "presentation/localization/Wording.h"
#include "services/ads/VideoData.h"
#include "services/ads/VideoOffer.h"
#include "services/analytics/Analytics.h"

namespace {

constexpr int FADE_FRAMES = 31;
constexpr float FADE_STEP = 0.1f;
constexpr std::string_view NO_BREAK_SPACE = "\u00a0";

// One that is not running and would be of use, where there is such a one.
TimedPowerUp& ChoosePowerUp() {
    const PowerUpManager& powerUps = *PowerUpManager::Instance();
    // Until the player's highest card reaches the level for the lucky power-up, the damage one is
    // offered without a draw.
    if (Board::Instance().HighestCardLevel() < powerUps.LuckyPowerUp().levelRequired) return powerUps.DamagePowerUp();

    std::vector<TimedPowerUp*> candidates = powerUps.InactivePowerUps();
    if (!TapTap::CanShowSpecialBox()) std::erase(candidates, &powerUps.LuckyPowerUp());
    // With every candidate running or ruled out, the draw falls back on a wider list, and the
    // special box test is not applied to it again.
    if (candidates.empty()) candidates = powerUps.PowerUpsNoCard();
    return *candidates[Random::Range(0, int(candidates.size()))];
}

std::string Describe(const TimedPowerUp& powerUp) {
    std::string minutes = Localizer::GetString("PW.MINS_TEXT_VIDEO_BTN", TimeUtils::ToClockString4(powerUp.Duration()));
    // The localized text may bring a plus sign that does not suit a sentence. The no-break spaces
    // below keep the duration together on one line.
    std::erase(minutes, '+');
    return powerUp.descriptionKey.Text() + " <color=#645ee1>" + Wording::Replace(minutes, " ", NO_BREAK_SPACE) +
           "</color>";
}

}  // namespace

void BoxItem::Init() {
    anim = Owner().Get<SkeletalAnimation>();
    // Subscribed before the entrance starts, since its completion is what moves the box on to
    // idle.
    anim->Completed += {this, &BoxItem::OnAnimationCompleted};
    isClick = false;
    Entrance();
}

void BoxItem::Entrance() {
    anim->Play(entranceAnimation);
}

void BoxItem::Idle() {
    anim->Play(idleAnimation);
}

void BoxItem::Die() {
    anim->Play(dieAnimation);
}

bool BoxItem::IsPointerOverUIObject() {
    return Pointer::OverUi();
}

// Nothing is granted here: the power-up starts from the callback of a completed video. That
// callback keeps a pointer, so powerUp must outlive the pop-up.
void BoxItem::ShowGixtBoxVideoPopUp(TimedPowerUp& powerUp) {
    HUD1::instance->ShowGiftBoxVideoPopUp({
        .videoType = powerUp.VideoType(),
        .onWatchVideoCompleted = {&powerUp, &TimedPowerUp::ActivateOrRefresh},
        .onWatchVideoNotCompleted = &VideoOffer::NotifyNotCompleted,
        .ui = VideoUI{powerUp.icon, Describe(powerUp), powerUp.Name()},
    });
}

void BoxItem::OnPointerDown(const PointerEvent&) {
    // The second test keeps a tap on a button or panel in front of the box from opening it.
    if (isClick || IsPointerOverUIObject()) return;
    Hide(true);
    SoundManager::instance->PlaySoundButtonClick();
    Analytics::LogEvent(Analytics::LUCKY_BOX_OPENED);
}

Routine BoxItem::Vanish(bool clicked) {
    // Set before the wait, so that a second press during that frame cannot bring a second offer.
    isClick = true;
    anim->visible = false;
    co_await NextFrame();
    if (clicked) ShowGixtBoxVideoPopUp(ChoosePowerUp());
    // Comes last, as it destroys the object this routine belongs to.
    Leave();
}

Routine BoxItem::FadeAndBurst() {
    Die();
    // One step each frame, from 0 at frame 0 to 3.0 at frame 30, so the length depends on the
    // frame rate. isClick is still false here, and a press during the fade still wins the offer.
    for (int frame = 0; frame < FADE_FRAMES; ++frame) {
        anim->GetMaterial().SetFloat(Material::FILL_PHASE, float(frame) * FADE_STEP);
        co_await NextFrame();
    }

    isClick = true;
    anim->visible = false;
    // Placed while still inactive, so that the burst does not first appear elsewhere.
    boxEffect->Owner().SetPosition(targetExplosion->Position());
    boxEffect->Owner().SetActive(true);
    while (boxEffect->IsPlaying()) co_await NextFrame();
    Leave();
}

void BoxItem::Leave() {
    // Without this BoxManager would go on believing that a box is on screen and would bring no
    // other.
    BoxManager::instance->ResetRuntime();
    Owner().Destroy();
}
