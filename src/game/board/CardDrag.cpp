/*
 * Moves the grabbed object with the pointer each frame and ends the drag when the pointer goes up.
 * Subclasses call Grab to begin and decide in OnRelease what a drop means.
 */
#include "game/board/CardDrag.h"

#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "platform/input/Input.h"

void CardDrag::OnDrag() {
    Owner().SetPosition(CardView::MousePosition() - deltaPos);
}

bool CardDrag::CanLift(const CardView& view) {
    return !Game::instance->lockControl && view.IsRevealed() && !view.card->Cell()->Busy();
}

bool CardDrag::CanDrop(const CardView& view, const CellView* target) {
    // Dropping a card on the cell that already holds it is no move.
    if (!target || target->cardView == &view) return false;
    const BoardCell& cell = *target->cell;
    return !cell.Busy() && !cell.locked && (!cell.card || cell.card->IsRevealed());
}

void CardDrag::Grab() {
    dragging = true;
    oldLocalPosition = Owner().LocalPosition();
    deltaPos = CardView::MousePosition() - Owner().Position();
}

void CardDrag::Update() {
    if (dragging) OnDrag();
    // Tests the flag again because an overridden OnDrag may have ended the drag.
    if (dragging && Input::PointerUp()) OnRelease();
}
