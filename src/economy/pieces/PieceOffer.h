#pragma once

#include "economy/pieces/Piece.h"

// One offer of the piece deal (PieceManager::DealItem). It can be bought without limit, a little dearer each time.
class PieceOffer {
public:
    static constexpr const char* STORED_OWNER = "PieceManager";

    PieceOffer(Piece& piece, int purchaseTimes) : piece(piece), purchaseTimes(purchaseTimes) {}

    Piece& GetPiece() const { return *piece; }
    const std::string& Id() const { return piece->id; }
    int PurchaseTimes() const { return purchaseTimes; }
    SecuredLong Price() const;  // gems

    // Hands over the piece and gives its price, which the caller spends.
    SecuredLong Purchase();

private:
    Ref<Piece> piece;
    int purchaseTimes;
};
