#pragma once

#include "game/board/CardDrag.h"

// The drag-and-drop style, on a card view's object. Dropped on its equal the card merges, on another open cell the two
// cells swap, and anywhere else it snaps back. Meanwhile the cards of other levels are dimmed.
class CardViewDrag : public CardDrag {
public:
    explicit CardViewDrag(CardView& view);

    void OnMouseClick() override;
    void OnDrag() override;
    void OnMouseUnClick();

    // Puts the card back, if it is being dragged.
    void Cancel();

private:
    void OnRelease() override { OnMouseUnClick(); }

    CellView* Target() const;
    bool MergesInto(const CellView* target) const;
    void EndDrag();
    void Seat();

    Ref<CardView> cardView;
};
