/*
 * Shows the state of the race and the player's wealth, and passes button presses on to the HUD and
 * the arena. Gems, the achievement badge, the double-gold icon and the height of the hit-point bar
 * follow events, while coins are polled in Update. A hit reaches the bar through
 * UpdateMonsterHpProgress, which starts a MoveHpBar routine; when that ends it sets current, the
 * fill toward which Update then draws the trailing bar. UpdateMonsterInfor has to come first for a
 * lap, as it stores the hit points that count as full.
 */
#include "presentation/hud/TopBanner.h"

#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/ExpContainer.h"
#include "game/battle/Lap.h"
#include "game/battle/Monster.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/CoinZoom.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/Menu.h"

void TopBanner::UpdateMonsterInfor(const Lap& currentLap) {
    // Stored before the bar is updated, because the fill is worked out as a share of this value.
    currentLapHp = currentLap.HitPoint();
    UpdateMonsterHpProgress();
}

void TopBanner::UpdateMonsterHpProgress() {
    const SecuredDouble left = Arena::current->monster->MonsterHp();
    monsterHp->SetText(left.FormattedString());
    // With 250 of 1000 left the target is 0.25. Clamp01 keeps the target at 1 when the monster has
    // more than the lap's hit points.
    StartRoutine(MoveHpBar(Clamp01(float(left.Value() / currentLapHp.Value()))));
}

void TopBanner::ResetMonsterProgress() {
    monsterSliderShadow->SetFillAmount(1);
}

// Brings the bar level with the target in the world and leaves its x alone. Without a camera
// exchange, an arena or a target there is nothing to follow, and the bar stays where it was.
void TopBanner::UpdateHpPosition() {
    const CameraExchange* const exchange = CameraExchange::Instance();
    if (!exchange || !Arena::current || !Arena::current->TargetHp()) return;
    hp->SetPosition({hp->Position().x, exchange->MainToUI(Arena::current->TargetHp()->Position()).y, 0});
}

void TopBanner::DisplayLevel(int level) {
    DisplayLevel(std::to_string(level));
}

void TopBanner::DisplayLevel(std::string_view text) {
    levelText->SetText(text);
}

void TopBanner::StartMapDotIcon(int lapCount, int currentLapIndex, bool reFightingBoss) {
    expContainer->InitMapDot(lapCount, currentLapIndex, reFightingBoss);
}

void TopBanner::FinishLap() {
    expContainer->FinishLap();
}

void TopBanner::NextLevel() {
    expContainer->Reset();
    if (IsMaxLevel()) expContainer->SetMaxLevel();
}

bool TopBanner::IsMaxLevel() const {
    return expContainer->IsMaxLevel();
}

void TopBanner::ChangeFightBossBtnState(bool isShow) {
    fightBossBtn->SetActive(isShow);
}

void TopBanner::ChangeLeaveFightBossState(bool isShow) {
    leaveFightBossBtn->SetActive(isShow);
    // Undoes DisableLeaveFightBoss, whose effect would otherwise last into the next boss fight.
    leaveFightBossBtn->Get<Control>()->interactable = true;
    fightBossIcon->SetActive(isShow);
    ResetBossTimeProgress(isShow);
}

void TopBanner::DisableLeaveFightBoss() {
    leaveFightBossBtn->Get<Control>()->interactable = false;
}

// Takes a fraction, not a number up to 100: ResetBossTimeProgress passes 1 for a full bar.
void TopBanner::UpdateBossTimeProcess(float percent) {
    bossTimeSlider->SetFillAmount(percent);
}

void TopBanner::ResetBossTimeProgress(bool isShow) {
    bossTimeContainer->SetActive(isShow);
    UpdateBossTimeProcess(1);
}

void TopBanner::ShowSetting() {
    HUD1::instance->ShowSettingsPanel();
    Menu::OfferSponsorAd();
}

void TopBanner::ShowAchievementPopup() {
    HUD1::instance->ShowAchievementPopup();
    Menu::OfferSponsorAd();
}

void TopBanner::ShowGemShopPopup() {
    HUD1::instance->ShowGemShopPopup();
}

void TopBanner::FightBoss() {
    Arena::current->FightBoss();
}

void TopBanner::LeaveFightBoss() {
    Arena::current->LeaveFightBoss();
}

CoinZoom* TopBanner::GetCoinZoom() const {
    return targetCoin->Get<CoinZoom>();
}

// Both scales are recorded once. CoinLocalScale multiplies these copies, so later scaling of the
// icon or the counter does not change what it returns.
void TopBanner::Awake() {
    originCoinScale = targetCoin->LocalScale();
    totalCoinScale = totalCoin->Owner().LocalScale();
    ShowAchievementBadge();
    ShowX2Gold();
}

void TopBanner::OnEnable() {
    ShowCoins();
    // Drawn again on each enable, because the listener is off while the banner is disabled and
    // would miss a change.
    ShowGems();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::GEM_CHANGED, {this, &TopBanner::ShowGems});
    bus.AddListener(EventName::ACHIEVEMENT_BADGE_COUNT_CHANGED, {this, &TopBanner::ShowAchievementBadge});
    bus.AddListener(EventName::X2GOLD_CHANGE, {this, &TopBanner::ShowX2Gold});
    // Zooming moves the target on the screen, so the bar is placed again during the zoom and once
    // more at its end.
    bus.AddListener(EventName::ZOOMING_CAMERA, {this, &TopBanner::UpdateHpPosition});
    bus.AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &TopBanner::UpdateHpPosition});
}

// Has to mirror OnEnable entry for entry, or the bus would go on calling a disabled banner.
void TopBanner::OnDisable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::GEM_CHANGED, {this, &TopBanner::ShowGems});
    bus.RemoveListener(EventName::ACHIEVEMENT_BADGE_COUNT_CHANGED, {this, &TopBanner::ShowAchievementBadge});
    bus.RemoveListener(EventName::X2GOLD_CHANGE, {this, &TopBanner::ShowX2Gold});
    bus.RemoveListener(EventName::ZOOMING_CAMERA, {this, &TopBanner::UpdateHpPosition});
    bus.RemoveListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &TopBanner::UpdateHpPosition});
}

void TopBanner::Update() {
    ShowCoins();
    const float trail = monsterSliderShadow->FillAmount();
    // At a shadowSpeed of 0.5, a trail at 1 takes 1.5 seconds to come down to 0.25, whatever the
    // frame rate.
    monsterSliderShadow->SetFillAmount(MoveTowards(trail, current, shadowSpeed * Time::Delta()));
}

// Looked at every frame, because COIN_CHANGED comes only twice a second.
void TopBanner::ShowCoins() {
    const SecuredDouble coins = Kestrom::Settings::GetCoins();
    // The exchange stores the new amount and returns the old one, so the text is formatted only
    // after a change. At first shownCoins is empty, which differs from any number, so even 0 coins
    // are drawn.
    if (std::exchange(shownCoins, coins.Value()) != coins.Value()) totalCoin->SetText(coins.FormattedString());
}

void TopBanner::ShowGems() {
    totalGem->SetText(std::to_string(PreslessData::Instance().Gems().Value()));
}

void TopBanner::ShowAchievementBadge() {
    const int count = AchievementSystem::Instance().BadgeCount();
    iconNotificationAchievement->SetActive(count > 0);
    notificationAchievement->SetText(std::to_string(count));
}

void TopBanner::ShowX2Gold() {
    PowerUpManager* const powerUps = PowerUpManager::Instance();  // gone at the end of a run
    x2GoldIcon->SetActive(powerUps && powerUps->X2GoldPowerUp().Activated());
}

// Moves overlap. The newest has the last word on the bar in each frame, and each one releases the trail as it ends.
Routine TopBanner::MoveHpBar(float target) {
    // Starts from the fill on display, so a hit during an earlier move does not make the bar jump
    // back. From 1 to 0.5 with a movedTime of 1, the fill at 0.25 seconds is 0.875.
    const float start = monsterSlider->FillAmount();
    for (float t = 0; t < movedTime; t += Time::Delta()) {
        monsterSlider->SetFillAmount(Lerp(start, target, t / movedTime));
        co_await NextFrame();
    }
    // The loop stops short of the exact target, so it is set here. A movedTime of 0 skips the
    // loop, and its division, and lands here at once.
    monsterSlider->SetFillAmount(target);
    // A full bar means fresh hit points: the trail jumps to 1 with it instead of creeping up.
    if (target == 1) ResetMonsterProgress();
    current = target;
}
