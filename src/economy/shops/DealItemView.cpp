/*
 * Shows one piece offer in the list, hands it to the shop's popup when tapped, and redraws on
 * BUY_PIECE while enabled.
 */
#include "economy/shops/DealItemView.h"

#include "economy/shops/GemShopPopup.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"

void DealItemView::Init(std::shared_ptr<PieceOffer> offer, GemShopPopup& shop) {
    dealItem = std::move(offer);
    gemShopPopup = shop;
    UpdateUI();
}

void DealItemView::Purchase() {
    gemShopPopup->ShowCardDealPopup(dealItem);
}

void DealItemView::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::BUY_PIECE, {this, &DealItemView::UpdateUI});
}

// Must name the same event and method as OnEnable, so that the two stay a pair.
void DealItemView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::BUY_PIECE, {this, &DealItemView::UpdateUI});
}
