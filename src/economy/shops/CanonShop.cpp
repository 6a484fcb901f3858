/*
 * Sets the card shop's button in Start from the best card on the board, and afterwards from the
 * results of merges. Both are measured against CardShopPopup::OpeningLevel, so the button and the
 * shop share one threshold.
 */
#include "economy/shops/CanonShop.h"

#include "economy/shops/CardShopPopup.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "platform/ui/Control.h"

void CanonShop::Awake() {
    // Found in Awake because EnableShop, called from Start and from the merge handler, writes
    // through it.
    button = Owner().Get<Control>();
}

void CanonShop::Start() {
    EnableShop(Board::Instance().MaxCardLevel() >= CardShopPopup::OpeningLevel());
}

void CanonShop::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::MERGE_CARD, {this, &CanonShop::OnMergeCard});
}

void CanonShop::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::MERGE_CARD, {this, &CanonShop::OnMergeCard});
}

void CanonShop::OnMergeCard(const Board::MergeResult& merge) {
    if (showingShop) return;
    showingShop = merge.result->card->Level() >= CardShopPopup::OpeningLevel();
    EnableShop(showingShop);
}

void CanonShop::EnableShop(bool enable) {
    button->interactable = enable;
    OnIconObj->SetActive(enable);
    OffIconObj->SetActive(!enable);
}
