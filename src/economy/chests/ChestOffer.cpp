/*
 * Pays out a bought chest: the drawn card levels share its pieces, coins and relics are added, and
 * the chest's own purchase count goes up. The price is returned, not charged here.
 */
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
    for (const Share& share : Shares(pieces, pieceTypesNumber)) share.piece->CollectPieces(share.count);
}

std::vector<ChestOffer::Share> ChestOffer::Shares(const std::vector<Piece*>& pieces, int pieceTypesNumber) const {
    if (pieces.empty()) return {};
    const int each = chest->Pieces() / pieceTypesNumber;
    // With 10 pieces for 3 types the shares are 3, 3 and 4; with 5 a share would be 1, so the
    // first takes all 5.
    if (each < 2) return {{pieces.front(), chest->Pieces()}};

    std::vector<Share> shares;
    for (Piece* const piece : pieces) shares.push_back({piece, each});
    shares.back().count += chest->Pieces() % pieceTypesNumber;
    return shares;
}
