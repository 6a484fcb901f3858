/*
 * Drives the box overlay for one card at a time, from ShowOpenBox to ClickedButtonClose. The box's
 * animation sets the pace: its events change picture, name and sounds, and its completion ends a
 * reroll. A click for an upgrade asks for a video, which raises the card's level and plays the
 * reroll. While cardView is set the overlay is in use, and while isReOpening is set both buttons
 * are dead.
 */
#include "economy/boxes/LuckyBoxController.h"

#include "economy/achievements/AchievementSystem.h"
#include "foundation/events/EventDispatcher.h"
#include "game/board/BoardView.h"
#include "game/board/Card.h"
#include "game/board/CardResource.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/startup/GameConfig.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"

namespace {

constexpr std::string_view openAnimationName = "open";
constexpr std::string_view rerollAnimationName = "reroll";
constexpr std::string_view maxedAnimationName = "maxed";
constexpr std::string_view idleAnimationName = "idle";

// Either event can change whether a video is ready, and so whether the upgrade or the loading
// button shows.
constexpr std::string_view AD_EVENTS[] = {EventName::INCENTIVIZED_AVAILABLE, EventName::INCENTIVIZED_CHANGED};

}  // namespace

int LuckyBoxController::MaxCardUpgrade() {
    // The cap moves with the board: a best card of level 10 and an addition of 3 would give 13.
    return Board::Instance().MaxCardLevel() + GameConfig::Instance().CardMaxAddition;
}

void LuckyBoxController::ShowOpenBox(std::shared_ptr<Card> card) {
    cardView = std::move(card);
    skeletonBox->Play(openAnimationName);
    ShowCannon();
    // The name stays blank until the box opens at "specialbox_open", so that it does not spoil the
    // reveal.
    cannonName->SetText("");
    // Needs cardView to be set. If a popup is open the overlay stays hidden, and FramesChanged
    // brings it up later.
    UpdateSortingOrder();
}

void LuckyBoxController::ClickedButtonUpgrade() {
    if (isReOpening) return;
    UpdateUI();
    // This return also protects the draw in OnVideoWatched, which needs at least one level left
    // below the cap.
    if (cardView->Level() >= MaxCardUpgrade()) {
        skeletonBox->Play(maxedAnimationName);
        ShowCannonName();
        SoundManager::instance->PlaySoundLuckyBoxMaxed();
        return;
    }
    // The result serves as the lock. OnVideoNotWatched releases it when the video falls through,
    // and OnReOpenComplete after a reroll.
    isReOpening = VideoOffer::Accept(VideoOffer::Type::UPGRADE_CARD, {this, &LuckyBoxController::OnVideoWatched},
                                     {this, &LuckyBoxController::OnVideoNotWatched});
}

void LuckyBoxController::ClickedButtonClose() {
    // Closing during a video would leave its callback without a card to upgrade.
    if (isReOpening || !IsShowingPopup()) return;
    // Cleared first, so that UpdateSortingOrder cannot show the overlay again while the card is
    // being revealed. The local pointer keeps the card alive.
    const std::shared_ptr<Card> card = std::exchange(cardView, nullptr);
    skeletonBox->ClearTrack();
    boardViewFake->SetActive(false);

    // Auto-merge opens every card as it starts, and may even have merged this one since.
    if (!card->Cell()) return;

    CellView& cellView = *BoardView::instance->GetCellView(*card->Cell());
    cellView.RemoveCard();
    cellView.AddCard(card);
    card->Reveal();
    SoundManager::instance->PlaySoundOpenCard();
    BoardView::instance->UpdateCell(*card->Cell());
    // Sent after the card is revealed and its cell updated, so that listeners find it in place.
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);
    cellView.ShowOpenCardEffect();
    Game::instance->UpdateMaxCardDamage(card->Level());
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::OpenCard, 1);
}

void LuckyBoxController::ReOpenCard(std::shared_ptr<Card> card) {
    cardView = std::move(card);
    skeletonBox->Play(rerollAnimationName);
    // The old picture stays until the "change" event and the new name waits for "open", although
    // the level has already changed.
    cannonName->SetText("");
    SoundManager::instance->PlaySoundLuckyBoxRerollClose();
}

void LuckyBoxController::UpdateUI() {
    const bool atCap = cardView->Level() == MaxCardUpgrade();
    const bool videoReady = Mediation::IsRewardedAvailable();
    upgradeButton->SetActive(!atCap && videoReady);
    loadingButton->SetActive(!atCap && !videoReady);
    closeButton->SetActive(!atCap);
    maxButton->SetActive(atCap);
}

void LuckyBoxController::UpdateSortingOrder() {
    // Runs on each change of the HUD's frames, so the overlay gives way to a popup and returns
    // after it.
    const bool shown = IsShowingPopup() && !HUD1::instance->Current();
    boardViewFake->SetActive(shown);
    if (shown) UpdateUI();
}

void LuckyBoxController::Awake() {
    instance = this;
    skeletonBox->EventRaised += {this, &LuckyBoxController::OnEvent};
    skeletonBox->Completed += {this, &LuckyBoxController::OnAnimationCompleted};
    HUD1::instance->FramesChanged += {this, &LuckyBoxController::UpdateSortingOrder};
}

void LuckyBoxController::OnEnable() {
    for (const auto key : AD_EVENTS)
        EventDispatcher::Instance().AddListener(key, {this, &LuckyBoxController::OnVideoChanged});
}

void LuckyBoxController::OnDisable() {
    for (const auto key : AD_EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &LuckyBoxController::OnVideoChanged});
}

void LuckyBoxController::ShowCannon() {
    const CardData& data = *CardResource::Instance().GetCardData(cardView->Level());
    skeletonBox->SetAttachment("cannon", data.straightCannonSprite->name);
}

void LuckyBoxController::ShowCannonName() {
    cannonName->SetText(Localizer::GetString(_Keys::CannonName(cardView->Level())));
}

// During a reroll the buttons would give its result away.
void LuckyBoxController::OnVideoChanged() {
    if (IsShowingPopup() && !isReOpening) UpdateUI();
}

void LuckyBoxController::OnVideoWatched() {
    // The upper bound is excluded, hence the + 1: at level 5 with a cap of 8 the draw is 6, 7 or
    // 8. Each video therefore gains at least one level.
    cardView->SetLevel(Random::Range(cardView->Level() + 1, MaxCardUpgrade() + 1));
    ReOpenCard(cardView);
}

void LuckyBoxController::OnVideoNotWatched() {
    isReOpening = false;
    VideoOffer::NotifyNotCompleted();
}

void LuckyBoxController::OnEvent(std::string_view event) {
    SoundManager& sounds = *SoundManager::instance;
    // "specialbox_open" belongs to the first opening; the other three mark the stages of a reroll,
    // in the order warning, change, open.
    if (event == "specialbox_open") {
        sounds.PlaySoundLuckyBoxOpen();
        ShowCannonName();
    } else if (event == "warning") {
        sounds.PlaySoundLuckyBoxRerollChanging();
    } else if (event == "change") {
        ShowCannon();
    } else if (event == "open") {
        sounds.PlaySoundLuckyBoxRerollOpen();
        ShowCannonName();
    }
}

void LuckyBoxController::OnAnimationCompleted(std::string_view animation) {
    // Idle loops, so its own completions must not start it afresh.
    if (animation != idleAnimationName) skeletonBox->Play(idleAnimationName, true);
    if (animation == rerollAnimationName) OnReOpenComplete();
}

void LuckyBoxController::OnReOpenComplete() {
    isReOpening = false;
    // The buttons were left alone during the reroll, so the new level and any change in video
    // supply show only now.
    UpdateUI();
}
