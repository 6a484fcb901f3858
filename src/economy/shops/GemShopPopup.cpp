/*
 * Runs the gem shop: it binds the current deals to their rows, opens the two purchase popups over
 * them, and keeps the countdowns running. While enabled it listens for renewals and finished
 * purchases, and each such event rebinds the rows concerned and then calls UpdateSections. The
 * managers own the deals; the rows and popups share the offers, so a popup can finish with one
 * that has since been renewed away.
 */
#include "economy/shops/GemShopPopup.h"

#include <algorithm>

#include "economy/chests/ChestManager.h"
#include "economy/pieces/PieceManager.h"
#include "economy/shops/CardDetailPopup.h"
#include "economy/shops/ChestPopup.h"
#include "economy/shops/ChestView.h"
#include "economy/shops/DealItemView.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/util/TimeController.h"
#include "foundation/util/TimeUtils.h"
#include "game/startup/Constants.h"
#include "platform/objects/Object.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"
#include "presentation/localization/Wording.h"

namespace {

// The first level at which the shop is open, which is also the number shown to the player: if
// CardDealLevelRequired were 5, this would be 6.
constexpr int OPENING_LEVEL = Constants::CardDealLevelRequired + 1;
constexpr double LONGEST_COUNTDOWN = 24 * 3600 - 1;  // a whole day would read 00:00

bool Unlocked() {
    return PreslessData::Instance().MaxLevelUnlocked() >= OPENING_LEVEL;
}

std::string CountDownText(double seconds) {
    if (!Kestrom::TimeController::Instance().Synced()) return Localizer::GetString("CARDSHOP.MSG_NO_INTERNET");
    // An overdue deal gives a negative number, which is shown as zero until the renewal arrives.
    // 86400 seconds are shown as 86399.
    const std::string clock = TimeUtils::ToClockString2(std::clamp(seconds, 0.0, LONGEST_COUNTDOWN));
    return Wording::Replace(Localizer::GetString("CARDSHOP.DEAL"), "hh:mm:ss", clock);
}

template <class View, class Deal>
void InitViews(const std::vector<Ref<View>>& views, const Deal* deal, GemShopPopup& shop) {
    if (!deal) return;
    // A deal with more offers than there are rows makes at() throw. With fewer, the remaining rows
    // keep what they showed before.
    for (size_t i = 0; i < deal->Items().size(); ++i) views.at(i)->Init(deal->Items()[i], shop);
}

}  // namespace

// Another popup may have closed the shop with a purchase still open.
void GemShopPopup::Show(const std::any& data, bool animated) {
    cardDealPopup->Owner().SetActive(false);
    chestPopup->Owner().SetActive(false);
    MonoFrame::Show(data, animated);
}

void GemShopPopup::OnCloseByBackPhysics() {
    if (chestPopup->Owner().ActiveSelf()) {
        // During a reveal the key is swallowed: the popup stays, and the shop behind it does not
        // close either.
        if (chestPopup->CheckTurnOff()) HideChestPopup();
    } else if (cardDealPopup->Owner().ActiveSelf()) {
        HideCardDealPopup();
    } else {
        MonoFrame::OnCloseByBackPhysics();
    }
}

void GemShopPopup::ShowCardDealPopup(std::shared_ptr<PieceOffer> offer) {
    cardDealPopup->Owner().SetActive(true);
    cardDealPopup->UpdateUI(std::move(offer));
}

void GemShopPopup::HideCardDealPopup() {
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_PIECE);
    cardDealPopup->Owner().SetActive(false);
    InitCardDealShop();
}

void GemShopPopup::ShowChestPopup(std::shared_ptr<ChestOffer> offer) {
    chestPopup->Owner().SetActive(true);
    chestPopup->UpdateUI(std::move(offer));
}

// A chest may have held pieces of the cannons on offer.
void GemShopPopup::HideChestPopup() {
    // Reached by the back key as well as by BUY_CHEST_COMPLETED. Rebinding the chests lets one
    // that has just sold out show it.
    chestPopup->Owner().SetActive(false);
    InitTreasureShop();
    InitCardDealShop();
}

void GemShopPopup::OnEnable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::CARD_SHOP_REFRESHED, {this, &GemShopPopup::InitCardDealShop});
    bus.AddListener(EventName::COLLECT_CARD_EVOLVE, {this, &GemShopPopup::InitCardDealShop});
    bus.AddListener(EventName::TREASURE_SHOP_REFRESHED, {this, &GemShopPopup::InitTreasureShop});
    bus.AddListener(EventName::BUY_CHEST_COMPLETED, {this, &GemShopPopup::HideChestPopup});
    // The rows are bound on every opening, because renewals that happened while the shop was
    // disabled were not heard.
    InitCardDealShop();
    InitTreasureShop();
    StartRoutine(CountDown());
}

// Each listener added in OnEnable has its counterpart here; a new one needs both. CountDown has no
// end of its own, so it is stopped here.
void GemShopPopup::OnDisable() {
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::CARD_SHOP_REFRESHED, {this, &GemShopPopup::InitCardDealShop});
    bus.RemoveListener(EventName::COLLECT_CARD_EVOLVE, {this, &GemShopPopup::InitCardDealShop});
    bus.RemoveListener(EventName::TREASURE_SHOP_REFRESHED, {this, &GemShopPopup::InitTreasureShop});
    bus.RemoveListener(EventName::BUY_CHEST_COMPLETED, {this, &GemShopPopup::HideChestPopup});
    StopAllRoutines();
}

void GemShopPopup::InitCardDealShop() {
    InitViews(dealItems, PieceManager::Instance()->CurrentDeal(), *this);
    UpdateSections();
}

void GemShopPopup::InitTreasureShop() {
    InitViews(chestItems, ChestManager::Instance()->CurrentDeal(), *this);
    UpdateSections();
}

void GemShopPopup::UpdateSections() const {
    cardDealObj->SetActive(Unlocked() && PieceManager::Instance()->CurrentDeal());
    treasureObj->SetActive(Unlocked() && ChestManager::Instance()->CurrentDeal());
    // Reads the two states set just above, so it has to come after them.
    closedObj->SetActive(!cardDealObj->ActiveSelf() && !treasureObj->ActiveSelf());
    // An unlocked shop without a deal is put down to the missing connection; below the opening
    // level the text names that level instead.
    closedText->SetText(Unlocked() ? Localizer::GetString("CARDSHOP.MSG_NO_INTERNET")
                                   : Localizer::GetString("SHOP.OPENS_AT", std::to_string(OPENING_LEVEL)));
}

Routine GemShopPopup::CountDown() {
    while (true) {
        // Written before the first wait, so the shop does not open with a second of old text.
        timeToNextCardDeal->SetText(CountDownText(PieceManager::Instance()->TimeToNextCardDeal()));
        timeToNextTreasure->SetText(CountDownText(ChestManager::Instance()->TimeToNextTreasure()));
        co_await WaitSeconds(1);
    }
}
