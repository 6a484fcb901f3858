#include "economy/shops/ChestOfferView.h"

#include "economy/chests/ChestOffer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ChestOfferView::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::LAP_COMPLETED, {this, &ChestOfferView::DoUpdateUI});
    DoUpdateUI();
}

void ChestOfferView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::LAP_COMPLETED, {this, &ChestOfferView::DoUpdateUI});
}

void ChestOfferView::ShowOffer() const {
    const Chest& chest = dealItem->GetChest();
    backgroundImg->sprite = chest.backgroundPopup;
    chestFigure->SetFigure(chest.figure);
    chestFigure->Play("idle", true);
    beanTxt->SetText(FormattedCount(chest.Bean()));
    pieceTxt->SetText("x" + FormattedCount(chest.Pieces()));
    priceTxt->SetText(FormattedCount(chest.Price()));
    DoUpdateUI();
}

void ChestOfferView::DoUpdateUI() const {
    if (dealItem) goldTxt->SetText(dealItem->GetChest().Gold().FormattedString());
}
