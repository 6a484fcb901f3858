/*
 * Fills one row of the chest list from its offer and passes a tap on to the shop, which opens the
 * purchase popup with the same shared offer.
 */
#include "economy/shops/ChestView.h"

#include "economy/chests/ChestOffer.h"
#include "economy/shops/GemShopPopup.h"
#include "platform/objects/Object.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"

void ChestView::Init(std::shared_ptr<ChestOffer> offer, GemShopPopup& shop) {
    dealItem = std::move(offer);
    gemShopPopup = shop;
    ShowOffer();

    const Chest& chest = dealItem->GetChest();
    const bool soldOut = chest.PurchasedMax();
    nameTxt->SetText(chest.nameKey.Text());
    showChestPopupBtn->interactable = !soldOut;
    buyButtonOnObj->SetActive(!soldOut);
    buyButtonOffObj->SetActive(soldOut);
    soldOutObj->SetActive(soldOut);
    // Copied after ShowOffer has run, so the sold-out button repeats the price text that this
    // offer shows.
    soldOutPriceTxt->SetText(priceTxt->GetText());
}

void ChestView::OnClickShowChestPopup() {
    gemShopPopup->ShowChestPopup(dealItem);
}
