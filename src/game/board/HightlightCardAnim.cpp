/*
 * Shows or hides a card's glow and moves it between sorting layers, with isShowing remembering the
 * last state applied.
 */
#include "game/board/HightlightCardAnim.h"

#include "game/board/CardView.h"
#include "platform/animation/SkeletalAnimation.h"

void HightlightCardAnim::SetHightlightCard(bool isHightlight, bool isCardMoving) {
    // A repeated state returns here even if isCardMoving differs, so a layer change alone goes
    // through SetupSortingLayerName.
    if (isHightlight == isShowing) return;
    isShowing = isHightlight;
    hightlightCardAnim->Owner().SetActive(isHightlight);

    const std::string_view plainLayer = isCardMoving ? CardView::MOVING_LAYER : CardView::RESTING_LAYER;
    SetupSortingLayerName(isHightlight ? CardView::HIGHLIGHT_LAYER : plainLayer);
    if (isCardMoving) hightlightCardAnim->SetSortingOrder(isHightlight ? orderLayerDefault - 1 : orderLayerDefault);
    hightlightCardAnim->Play(animationName, true);
}

void HightlightCardAnim::SetupSortingLayerName(std::string_view layer) {
    hightlightCardAnim->SetSortingLayer(layer);
}

void HightlightCardAnim::Reset() {
    // Cleared so that the next request to show is not taken for a repeat.
    isShowing = false;
    Owner().SetActive(false);
    hightlightCardAnim->SetSortingOrder(orderLayerDefault);
}
