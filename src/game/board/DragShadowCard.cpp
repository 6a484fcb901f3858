/*
 * Dresses a ghost as the pressed card, lets it be dragged in the card's place, and on release asks
 * Game to move the real card to the cell under the ghost. SetTarget has to come before the drag,
 * as it sets the place that the ghost starts from.
 */
#include "game/board/DragShadowCard.h"

#include "game/board/BoardView.h"
#include "game/board/CardResource.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Pointer.h"

void DragShadowCard::SetTarget(CardView& view) {
    target = view;
    Owner().SetParent(view.Owner().Parent());
    Owner().SetPosition(view.Owner().Position());
    FitSize(view);

    const int level = view.card->Level();
    picture->sprite = CardResource::Instance().GetCardData(level)->straightCannonSprite;
    textView->SetText(std::to_string(level));
}

void DragShadowCard::FitSize(const CardView& view) {
    Owner().SetLocalScale(view.Owner().LocalScale());
}

void DragShadowCard::OnMouseClick() {
    if (!Pointer::OverUi()) Grab();
}

void DragShadowCard::OnMouseClickUp() {
    // Looked up before the ghost goes home, or it would find the cell where the drag began.
    const CellView* const under = BoardView::instance->GetCellView(Owner().Position());
    Owner().SetLocalPosition(oldLocalPosition);
    SetActive(false);

    // The card may have been merged away while its shadow was out.
    if (target && CanLift(*target) && CanDrop(*target, under)) {
        // MoveCard picks between merge and swap by comparing the levels.
        Game::instance->MoveCard(*target->card->Cell(), *under->cell);
    }
}
