/*
 * Runs the generator's cooldown, which both the frame routine and taps shorten through Cooldown;
 * whichever brings it to zero calls Generate. That draws a card or a gold box, and a card may
 * become a lucky one by chance or by a power-up's promise. isFull stops taps and time alike, and
 * UpdateState changes it as cells fill and empty. StartTapTap must run first, since it sets the
 * duration that later steps divide by.
 */
#include "game/board/TapTap.h"

#include <cmath>

#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "game/battle/Formular.h"
#include "game/board/BoardView.h"
#include "game/board/Game.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/Random.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/hud/CooldownProgress.h"
#include "presentation/hud/RippleButton.h"

namespace {

// Of the draws from 0 to 98, the lowest give a card, the next a chest and the rest a normal gold box.
constexpr int DRAWS = 99;
constexpr int FIRST_CHEST_DRAW = Constants::WeaponBoxTypePercent;
// If the two percentages were 80 and 10, draws 0 to 79 would give a card, 80 to 89 a chest and 90
// to 98 a normal box.
constexpr int FIRST_NORMAL_BOX_DRAW = FIRST_CHEST_DRAW + Constants::GoldBoxChestTypePercent;
constexpr int GOLD_BOX_LEVEL = 2;  // the cannon that must be on the board first

// Beyond every count that the random-card power-up promises.
constexpr int NO_LUCKY_CARD_DUE = 4;

constexpr float AUTO_TAP_INTERVAL = 1.0f / Constants::HoldTappingTapPerSecond;  // seconds

Board& ShownBoard() {
    return BoardView::instance->ShownBoard();
}

float CardDuration() {
    return float(std::ceil(Formular::Instance().CardDuration()->Value()));
}

}  // namespace

void TapTap::StartTapTap() {
    Owner().Get<RippleButton>()->playSoundClick = false;
    // The time must be set before the cooldown starts, because its loop ends at zero, and before
    // the connections below, because UpdateCooldownValue divides by duration.
    ResetTime();
    isFull = ShownBoard().IsFull();
    StartCooldown();

    // A power-up that was resumed before now has its call made up on the spot.
    PowerUpManager& powerUps = *PowerUpManager::Instance();
    powerUps.X2SpeedPowerUp().RescaleCooldown.Connect({this, &TapTap::UpdateCooldownValue});
    powerUps.LuckyPowerUp().PromiseLuckyCard.Connect({this, &TapTap::OnLuckyCardPromised});
}

void TapTap::OnClick() {
    if (isFull) return;
    Cooldown(float(unitTime));
    SoundManager::instance->PlaySoundTap();
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::Tap, 1);
    PreslessData& lifetime = PreslessData::Instance();
    lifetime.SetTotalTaps(lifetime.TotalTaps() + 1);
}

void TapTap::UpdateState() {
    if (ShownBoard().IsFull()) {
        StopCooldown();
        // A board that was not full and still is not matches neither branch, so the running
        // cooldown goes on undisturbed.
        SetFullState();
    } else if (isFull) {
        // This clears isFull, without which StartCooldown would show the full state again.
        SetNormalState();
        ResetTime();
        StartCooldown();
    }
}

void TapTap::UpdateCooldownValue() {
    const float newDuration = CardDuration();
    // With 4 of 10 seconds left and a new length of 5, 4 * 5 / 10 leaves 2 seconds.
    cooldownTime *= newDuration / duration;
    duration = newDuration;
    if (!isFull) ShowProgress();
}

void TapTap::StartEnableHoldTapping() {
    StartRoutine(IEEnableHoldTapping());
}

int TapTap::RangeLevelSpecialBox() {
    const GameConfig& config = GameConfig::Instance();
    // This is the distance between the lowest and highest lucky level. With a best cannon of 10, a
    // CardMaxAddition of -4 and a CardMinAddition of 1, it is 10 - 4 - 1 - 1 = 4.
    return ShownBoard().MaxCardLevel() + config.CardMaxAddition - config.CardMinAddition - 1;
}

void TapTap::OnPointerDown(const PointerEvent&) {
    if (Kestrom::Settings::HoldTapping()) autoTap = StartRoutine(IEAutoTap());
}

void TapTap::OnPointerUp(const PointerEvent&) {
    autoTap.Stop();
}

void TapTap::ResetTime() {
    duration = cooldownTime = CardDuration();
}

void TapTap::StartCooldown() {
    StopCooldown();
    if (isFull) {
        SetFullState();
    } else {
        cooldown = StartRoutine(IECooldown());
    }
}

void TapTap::Cooldown(float seconds) {
    cooldownTime -= seconds;
    ShowProgress();
    if (cooldownTime > 0) return;
    // Generate comes first because filling the last cell can set isFull. The time then stays at or
    // below zero, which ends the routine's loop until UpdateState resets it. Any overshoot is
    // dropped: a one-second tap with 0.3 left starts a whole new cooldown.
    Generate();
    if (!isFull) ResetTime();
}

void TapTap::ShowProgress() const {
    cooldownProgress->UpdateProgress(cooldownTime / duration);
}

void TapTap::SetFullState() {
    isFull = true;
    cooldownProgress->OnFullState();
    fullLabel->SetActive(true);
    taptapLabel->SetActive(false);
}

void TapTap::SetNormalState() {
    isFull = false;
    taptapLabel->SetActive(true);
    fullLabel->SetActive(false);
}

void TapTap::Generate() {
    const int draw = Random::Range(0, DRAWS);
    if (draw < FIRST_CHEST_DRAW || ShownBoard().MaxCardLevel() < GOLD_BOX_LEVEL) {
        AddNewCard();
    } else if (!LastCellIsPromised()) {
        Game::instance->AddGoldBox(draw < FIRST_NORMAL_BOX_DRAW ? GoldBoxType::Chest : GoldBoxType::Normal);
    }
}

bool TapTap::LastCellIsPromised() {
    // With two or more free cells, generation goes on despite the hold.
    const bool promised = Game::instance->GetHoldingSlot() && ShownBoard().EmptyCells().size() == 1;
    if (promised) Logger::Debug("Wait to finish video ad");
    return promised;
}

void TapTap::AddNewCard() {
    // Leaving before the count below means that a held-back card uses up none of the promise.
    if (LastCellIsPromised()) return;

    const bool luckyByChance = Random::Value() <= double(Formular::Instance().RandomCardChance()->Value());
    // A promise within 3 cards starts the count at 1; two plain cards raise it to 3, and the third
    // card is lucky. The count then becomes 4, past the target, so chance alone decides until the
    // next promise. A lucky draw by chance ends a pending promise too.
    if (luckyByChance || countAfterActivePowerUp == timesDropLuckyBox) {
        countAfterActivePowerUp = NO_LUCKY_CARD_DUE;
        AddLuckyCard();
    } else {
        AddPlainCard();
        if (countAfterActivePowerUp < timesDropLuckyBox) ++countAfterActivePowerUp;
    }
}

void TapTap::AddLuckyCard() {
    if (!CanShowSpecialBox()) return AddPlainCard();
    // The upper bound of Range is exclusive, hence the + 1. With a range of 4 and a
    // CardMinAddition of 1, the levels run from 2 to 6.
    const int level = GameConfig::Instance().CardMinAddition + 1 + Random::Range(0, RangeLevelSpecialBox() + 1);
    Game::instance->AddNewCardLevel(level, true);
    SoundManager::instance->PlaySoundLuckyBoxDrop();
}

void TapTap::AddPlainCard() {
    Game::instance->AddNewCardLevel(1);
    SoundManager::instance->PlaySoundBoxDrop();
}

void TapTap::OnLuckyCardPromised(int withinCards) {
    countAfterActivePowerUp = 1;
    timesDropLuckyBox = withinCards;
}

Routine TapTap::IECooldown() {
    while (cooldownTime > 0) {
        Cooldown(Time::Delta());
        co_await NextFrame();
    }
}

Routine TapTap::IEAutoTap() {
    while (true) {
        co_await WaitSeconds(AUTO_TAP_INTERVAL);
        // Read again before each tap, so switching the setting off ends the tapping even while the
        // button is still held.
        if (!Kestrom::Settings::HoldTapping()) co_return;
        OnClick();
    }
}

Routine TapTap::IEEnableHoldTapping() {
    co_await WaitRealSeconds(Constants::HoldTappingTimeSeconds);
    EventDispatcher::Instance().Dispatch(EventName::HOLD_TAPPING_STATE_CHANGED, false);
}
