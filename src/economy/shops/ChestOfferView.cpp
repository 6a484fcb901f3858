/*
 * Shows a chest offer in two parts: ShowOffer paints the figure, pieces and price when an offer is
 * set, and DoUpdateUI repaints the gold and beans, which can change with the stage. While enabled,
 * the view repeats the second part on each lap or stage event. The derived class has to set
 * dealItem before it calls ShowOffer.
 */
#include "economy/shops/ChestOfferView.h"

#include "economy/chests/ChestOffer.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A won boss lap is announced while it is still the current lap, so the contents are read again at the new stage.
void ChestOfferView::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::LAP_COMPLETED, {this, &ChestOfferView::DoUpdateUI});
    EventDispatcher::Instance().AddListener(EventName::CHANGE_RACE_LEVEL, {this, &ChestOfferView::DoUpdateUI});
    DoUpdateUI();
}

void ChestOfferView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::LAP_COMPLETED, {this, &ChestOfferView::DoUpdateUI});
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_RACE_LEVEL, {this, &ChestOfferView::DoUpdateUI});
}

void ChestOfferView::ShowOffer() const {
    const Chest& chest = dealItem->GetChest();
    backgroundImg->sprite = chest.backgroundPopup;
    chestFigure->SetFigure(chest.figure);
    chestFigure->Play("idle", true);
    pieceTxt->SetText("x" + FormattedCount(chest.Pieces()));
    priceTxt->SetText(FormattedCount(chest.Price()));
    DoUpdateUI();
}

void ChestOfferView::DoUpdateUI() const {
    // The view can be enabled before it has an offer, and OnEnable calls this at once; ShowOffer
    // fills in the amounts later.
    if (!dealItem) return;
    const Chest& chest = dealItem->GetChest();
    goldTxt->SetText(chest.Gold().FormattedString());
    beanTxt->SetText(FormattedCount(chest.Bean()));
}
