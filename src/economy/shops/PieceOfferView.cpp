/*
 * Copies an offer's icons, price and piece status into the widgets, for the list and the popup
 * alike. An offer has to be set in dealItem first.
 */
#include "economy/shops/PieceOfferView.h"

#include "economy/pieces/PieceOffer.h"
#include "economy/pieces/PiecesBackground.h"
#include "foundation/storage/FormattedCount.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PieceOfferView::ShowOffer() const {
    const Piece& piece = dealItem->GetPiece();
    cardDealIconImg->sprite = piece.cardDealIcon;
    priceTxt->SetText(FormattedCount(dealItem->Price()));
    pieceIconImg->sprite = piece.icon;
    pieceTxt->SetText(piece.StatusText());
    // Text and icon share one colour, which tells whether the player has enough pieces.
    pieceTxt->color = pieceIconImg->color = piece.HasEnoughPieces() ? enoughPieceColor : notEnoughPieceColor;
    piecesBackground->UpdateState();
}
