/*
 * Chooses one top and one bottom bar from the screen's shape on waking, switches the others off,
 * and from then on passes boss time, laps and levels to the chosen top bar. Start completes the
 * wide layout by adjusting the arena. The menu also switches automatic merging and can silence the
 * raycasters it gathered on waking, remembering which ones it switched off.
 */
#include "presentation/hud/Menu.h"

#include "game/battle/Arena.h"
#include "game/board/Game.h"
#include "game/startup/Globals.h"
#include "platform/render/Camera.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraSizeManager.h"
#include "presentation/effects/BossFightEffect.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/hud/RippleButton.h"
#include "presentation/hud/TopBanner.h"
#include "services/ads/Mediation.h"

void Menu::UpdateBossTime(float time) {
    topBanner->UpdateBossTimeProcess(time);
}

void Menu::ResetMonsterProcess() {
    topBanner->ResetMonsterProgress();
}

void Menu::FinishLap() {
    topBanner->FinishLap();
}

void Menu::NextLevel() {
    topBanner->NextLevel();
}

void Menu::StartMapDotIcon(int lapCount, int currentLapIndex, bool reFightingBoss) {
    topBanner->StartMapDotIcon(lapCount, currentLapIndex, reFightingBoss);
}

void Menu::ShowBossRaceEffect(bool isBoss) {
    // The object is activated first, so that the effect starts on an active object.
    bossFightEffect->Owner().SetActive(isBoss);
    if (isBoss) bossFightEffect->PlayEffect();
}

void Menu::OnClickAutoMerge() {
    HUD1::instance->ShowAutoMergePopup();
}

void Menu::AutoMerge() {
    // The label follows what the game reports after the switch, and stays untouched when the
    // switch is refused.
    if (SwitchAutoMerge()) SetupAutoMergeButton(Game::instance->DoingAutoMerge());
}

void Menu::SetupAutoMergeButton(bool isActive) {
    if (autoMergeBtn) LabelAutoMergeButton(*autoMergeBtn, isActive);
}

bool Menu::SwitchAutoMerge() {
    Game& game = *Game::instance;
    // Only switching on is refused while a card moves; switching off is accepted at any moment.
    if (game.MovingCard() && !game.DoingAutoMerge()) return false;
    game.DoingAutoMerge() ? game.StopAutoMerge() : game.AutoMerge();
    return true;
}

void Menu::LabelAutoMergeButton(const RippleButton& button, bool isActive) {
    Text& label = *button.Owner().GetInChildren<Text>(Among::All);
    label.SetText(isActive ? "AutoMerge: <color=#166424>On</color>" : "AutoMerge: Off");
}

void Menu::OfferSponsorAd() {
    if (Mediation::CanShowInterstitial()) HUD1::instance->ShowSponsorAdsPopup();
}

void Menu::DisableAllGraphicRaycasts() {
    for (Raycaster* const raycaster : allRaycasters) {
        // Those already off are not recorded, so enabling does not wake a raycaster that was off
        // beforehand. A repeated call therefore adds nothing, and a single enable undoes both.
        if (!raycaster || !raycaster->Enabled()) continue;
        raycaster->SetEnabled(false);
        lastDisabledRaycasters.emplace_back(raycaster);
    }
}

void Menu::EnableAllGraphicRaycasts() {
    // The exchange empties the record as it is taken, so a second call without a new disable does
    // nothing.
    for (Raycaster* const raycaster : std::exchange(lastDisabledRaycasters, {})) {
        if (raycaster) raycaster->SetEnabled(true);
    }
}

void Menu::Awake() {
    instance = this;
    // Gathered once, here: a raycaster that joins the menu later is not silenced by
    // DisableAllGraphicRaycasts.
    for (Raycaster* const raycaster : Owner().GetAllInChildren<Raycaster>(Among::All)) {
        allRaycasters.emplace_back(raycaster);
    }

    // Must precede the loops, which compare each bar with the chosen one.
    ChooseBars();
    for (TopBanner* const bar : {topBanner9x16, topBanner3x4, topBannerX}) bar->Owner().SetActive(bar == topBanner);
    for (BottomBanner* const bar : {bottomBanner9x16, bottomBanner3x4}) bar->Owner().SetActive(bar == bottomBanner);
    topBanner->UpdateHpPosition();
}

void Menu::Start() {
    if (topBanner == topBanner3x4) {
        Arena::current->SetTargetHp3x4();
        Arena::current->SetPositionMonster3x4();
        // Awake has already placed the hit points, but before the arena was adjusted for the wide
        // layout, so they are placed again.
        topBanner->UpdateHpPosition();
    }
    SetupAutoMergeButton(Game::instance->DoingAutoMerge());
}

void Menu::ChooseBars() {
    const float aspect = Camera::Showing(Owner())->Aspect();
    const bool wide = aspect > CameraSizeManager::WIDEST_9X16;
    topBanner = wide ? topBanner3x4 : topBanner9x16;
    bottomBanner = wide ? bottomBanner3x4 : bottomBanner9x16;
    typeScreen = wide ? ScreenType::Screen3x4 : ScreenType::Screen9x16;

    // Has to follow the choice by aspect, which it overrides for the top bar alone; the bottom bar
    // stays as chosen.
    if (Globals::iPhoneX()) topBanner = topBannerX;
    // A screen that is merely very narrow also becomes Screen1x2, yet keeps the 9x16 bars.
    if (Globals::iPhoneX() || aspect < CameraSizeManager::NARROWEST_9X16) typeScreen = ScreenType::Screen1x2;
}
