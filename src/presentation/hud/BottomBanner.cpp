/*
 * Runs the badges and buttons of the bottom bar. While the bar is enabled, changes of gold, cards
 * and race level arrive through the event dispatcher and lead to a check of the shop or prestige
 * badge. The shop badge's state and the next level worth announcing live in the settings, so Init
 * can restore the badge without waiting for an event. The shop buttons open their popup through
 * HUD1 first and then offer a sponsor ad.
 */
#include "presentation/hud/BottomBanner.h"

#include "economy/shops/CardShopPopup.h"
#include "economy/shops/GameData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "game/board/TapTap.h"
#include "game/startup/Constants.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/Menu.h"

using Kestrom::Settings;

namespace {

// The best card on sale that would leave some gold over; 0 when there is none.
int AffordableLevel() {
    const int offered = HUD1::instance->cardShopPopup->GetHighestCardLevelUnlocked();
    int affordable = 0;
    for (int level = 1; level <= offered; ++level) {
        // The price must be strictly below the balance: with 100 gold, a card at 100 does not
        // count. Later matches overwrite earlier ones, so the highest level wins.
        if (GameData::Instance().CardPrice(level) < Settings::GetCoins()) affordable = level;
    }
    return affordable;
}

}  // namespace

void BottomBanner::Init() {
    CheckPrestigeBadge();
    iconNotificationShop->SetActive(Settings::ShowingNotificationShop() == 1);
}

void BottomBanner::UpdateTapBtnState() {
    taptap->UpdateState();
}

void BottomBanner::SetNotification(bool isShow) {
    Settings::SetShowingNotificationShop(isShow);
    iconNotificationShop->SetActive(isShow);
}

void BottomBanner::ShowGemShopPopup() {
    HUD1::instance->ShowGemShopPopup();
    Menu::OfferSponsorAd();
}

void BottomBanner::ShowCardShopPopup() {
    HUD1::instance->ShowCardShopPopup();
    // Opening the shop clears the badge but leaves MaxLevelNoti alone, so a level already
    // announced does not raise it again.
    SetNotification(false);
    Menu::OfferSponsorAd();
}

void BottomBanner::ShowArtifactAndPrestige() {
    HUD1::instance->ShowArtifactAndPrestige();
    Menu::OfferSponsorAd();
}

void BottomBanner::OnEnable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::COIN_CHANGED, {this, &BottomBanner::CheckShopBadge});
    bus.AddListener(EventName::HAVE_NEW_CARD_PUSH_NOTI, {this, &BottomBanner::CheckShopBadge});
    bus.AddListener(EventName::CHANGE_RACE_LEVEL, {this, &BottomBanner::CheckPrestigeBadge});
}

void BottomBanner::OnDisable() {
    // Each removal names the same event and handler as in OnEnable; keep the two lists in step
    // when adding an event.
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::COIN_CHANGED, {this, &BottomBanner::CheckShopBadge});
    bus.RemoveListener(EventName::HAVE_NEW_CARD_PUSH_NOTI, {this, &BottomBanner::CheckShopBadge});
    bus.RemoveListener(EventName::CHANGE_RACE_LEVEL, {this, &BottomBanner::CheckPrestigeBadge});
}

// Each level above the first raises the badge once in a run, when it first comes within reach.
void BottomBanner::CheckShopBadge() {
    const int level = AffordableLevel();
    // MaxLevelNoti is the lowest level still to be announced. If it is 3 and level 5 comes within
    // reach, the badge is raised once and 6 is stored, so levels 3 to 5 stay quiet afterwards.
    if (level <= 1 || level < Settings::MaxLevelNoti()) return;
    SetNotification(true);
    Settings::SetMaxLevelNoti(level + 1);
}

void BottomBanner::CheckPrestigeBadge() {
    // This only switches the badge on; a level below the stage leaves it as it was.
    if (Settings::CurrentLevel() >= Constants::PrestigeStage) iconNotiPrestige->SetActive(true);
}
