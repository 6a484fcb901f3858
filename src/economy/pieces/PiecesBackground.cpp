/*
 * Sizes a plate to its text and icon, once after each enabling; a later change of the text needs a
 * call of UpdateState.
 */
#include "economy/pieces/PiecesBackground.h"

#include "platform/objects/Object.h"
#include "platform/ui/Text.h"

void PiecesBackground::UpdateState() const {
    // A text 40 wide, an icon offset of 5 and an icon 20 wide give 65, and a plate of 85 at a
    // padding of 10.
    const float content = status->PreferredWidth() + pieceIcon->AnchoredPosition().x + pieceIcon->Size().x;
    Owner().SetSize({content + 2 * paddingSide, Owner().Size().y});
    status->Owner().SetAnchoredPosition({paddingSide, status->Owner().AnchoredPosition().y});
}

void PiecesBackground::LateUpdate() {
    if (!std::exchange(rendered, true)) UpdateState();
}
