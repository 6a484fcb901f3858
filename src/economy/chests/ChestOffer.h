#pragma once

#include <vector>

#include "economy/chests/Chest.h"

class Piece;

// One offer of the treasure deal (ChestManager::DealItem). The buyer draws the card levels, since it also reveals them:
//
//     const int types = offer.GetChest().PieceTypesNumber();
//     offer.Purchase(PieceManager::Instance()->DrawPieces(types), types);
class ChestOffer {
public:
    static constexpr const char* STORED_OWNER = "ChestManager";

    struct Share {
        Ref<Piece> piece;
        int count;
    };

    ChestOffer(Chest& chest, int purchaseTimes) : chest(chest), purchaseTimes(purchaseTimes) {}

    Chest& GetChest() const { return *chest; }
    const std::string& Id() const { return chest->id; }
    int PurchaseTimes() const { return purchaseTimes; }  // only carried along: the chest counts its own purchases

    // Pays out the chest and gives its price. The caller has spent the gems.
    SecuredLong Purchase(const std::vector<Piece*>& pieces, int pieceTypesNumber) const;

    void CollectPieces(const std::vector<Piece*>& pieces, int pieceTypesNumber) const;

    // Equal shares, with the rest for the last; or all for the first, when a share would be under two pieces.
    std::vector<Share> Shares(const std::vector<Piece*>& pieces, int pieceTypesNumber) const;

private:
    Ref<Chest> chest;
    int purchaseTimes;
};
