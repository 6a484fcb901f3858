#pragma once

#include <vector>

#include "economy/EconomyManager.h"
#include "economy/pieces/PieceOffer.h"
#include "economy/pieces/PieceResource.h"
#include "economy/shops/DealManager.h"

// Owns the evolution pieces, knows their prices in gems, and runs the piece deal: three card levels, drawn anew every
// hour. Nothing here saves by itself.
class PieceManager final : public DealManager<PieceOffer>, public EconomyManager<PieceManager, PieceResource> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Instance alredy existed";

    PieceManager(const PieceResource& resource, IPersistentDataStorage& storage);

    // Null when there is no such piece.
    Piece* GetPiece(int cardLevel) const;
    Piece* Item(std::string_view id) const;
    int Count() const { return int(pieces.size()); }

    void CollectPiece(const Piece& piece) const;

    // Up to `count` different pieces that a deal or a chest may hold: from card level 2 to the best ever reached.
    std::vector<Piece*> DrawPieces(int count) const;

    static int64_t SellPieceCost(int amount);
    static SecuredLong EvolvePrice(int evolveTime);
    static SecuredLong PurchasePrice(int purchasedTime);

    double TimeToNextCardDeal() { return TimeToNextDeal(); }

    // Into the store; the whole-game save writes the file.
    void Save();

private:
    std::vector<Piece*> Candidates() const;

    DealInfo NewDealInfo(const DealInfo& current) override;
    std::shared_ptr<PieceOffer> MakeOffer(const DealItemInfo& info) const override;
    void OnServerTimeAvailable() override;

    std::vector<Piece*> pieces;
};
