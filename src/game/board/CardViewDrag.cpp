/*
 * Turns a press, a move and a release into a merge, a swap or a return to the old place. The press
 * lifts the card to the moving layer and dims the rest, and each move highlights the partner it
 * would merge with. Release and Cancel both go through EndDrag, which takes back the dimming, the
 * highlight and the board's dragging flag, and do nothing when no drag is on.
 */
#include "game/board/CardViewDrag.h"

#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/startup/Constants.h"

CardViewDrag::CardViewDrag(CardView& view) : cardView(view) {}

void CardViewDrag::OnMouseClick() {
    if (dragging || !CanLift(*cardView)) return;
    Grab();
    BoardView::instance->SetDraggingCardView(true);
    cardView->UpdateSortingLayerName(CardView::MOVING_LAYER);
    cardView->DimOtherCard(cardView->card->Level(), true);
}

void CardViewDrag::OnDrag() {
    // The last step of an auto-merge that has just ended can still claim the card.
    if (!CanLift(*cardView)) return Cancel();

    CardDrag::OnDrag();
    const CellView* const target = Target();
    BoardView::instance->UpdateHightlightCard(MergesInto(target) ? target->cardView.Get() : nullptr);
}

void CardViewDrag::OnMouseUnClick() {
    if (!dragging) return;
    // Comes before the merge or swap, while the card still has the level it was dimmed by.
    EndDrag();

    BoardCell& own = *cardView->card->Cell();
    const CellView* const target = Target();
    if (MergesInto(target)) {
        // The card is not seated here: a merge with a flight starts it from where it was dropped.
        Game::instance->MergeCard(own, *target->cell, *target->cell, false);
        return;
    }
    // Swap first, then seat: if SwapCell refuses, the view goes back to its old cell.
    if (CanDrop(*cardView, target)) Game::instance->SwapCell(own, *target->cell);
    Seat();
}

void CardViewDrag::Cancel() {
    if (!dragging) return;
    EndDrag();
    Seat();
}

// An equal card that the dragged one merely touches wins over the cell under it.
CellView* CardViewDrag::Target() const {
    const BoardView& board = *BoardView::instance;
    CellView* const partner = board.GetHightlightCellView(*board.GetCellView(*cardView->card->Cell()));
    return partner ? partner : board.GetCellView(Owner().Position());
}

bool CardViewDrag::MergesInto(const CellView* target) const {
    if (!CanDrop(*cardView, target) || !target->cell->card) return false;
    const int level = cardView->card->Level();
    // Two equal cards at MAX_CARD_LEVEL do not count as a merge, so a drop on one becomes a swap.
    return target->cell->card->Level() == level && level < Constants::MAX_CARD_LEVEL;
}

void CardViewDrag::EndDrag() {
    dragging = false;
    cardView->DimOtherCard(cardView->card->Level(), false);
    BoardView::instance->SetDraggingCardView(false);
    BoardView::instance->UpdateHightlightCard(nullptr);
}

// In whichever cell now holds the view.
void CardViewDrag::Seat() {
    Owner().SetLocalPosition(oldLocalPosition);
    cardView->UpdateSortingLayerName(CardView::RESTING_LAYER);
}
