/*
 * Prices an offer by its own purchase count, and hands over the pieces when it is bought.
 */
#include "economy/pieces/PieceOffer.h"

#include "economy/pieces/PieceManager.h"
#include "game/startup/Constants.h"

SecuredLong PieceOffer::Price() const {
    return PieceManager::PurchasePrice(purchaseTimes);
}

SecuredLong PieceOffer::Purchase() {
    piece->CollectPieces(Constants::PieceBuyValue);
    // Read before the count goes up, so the buyer pays the present price.
    const SecuredLong price = Price();
    ++purchaseTimes;
    return price;
}
