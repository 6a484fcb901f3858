#include "economy/chests/ChestOffer.h"

#include "economy/pieces/Piece.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"

SecuredLong ChestOffer::Purchase(const std::vector<Piece*>& pieces, int pieceTypesNumber) const {
    CollectPieces(pieces, pieceTypesNumber);
    Kestrom::Settings::AddCoins(chest->Gold());
    PreslessData::Instance().AddRelics(chest->Bean());
    chest->SetPurchasedTimes(chest->PurchasedTimes() + 1);
    return int64_t(chest->Price());
}

void ChestOffer::CollectPieces(const std::vector<Piece*>& pieces, int pieceTypesNumber) const {
    if (pieces.empty()) return;
    const int share = chest->Pieces() / pieceTypesNumber;
    if (share < 2) return pieces.front()->CollectPieces(chest->Pieces());
    for (Piece* const piece : pieces) piece->CollectPieces(share);
    pieces.back()->CollectPieces(chest->Pieces() % pieceTypesNumber);
}
