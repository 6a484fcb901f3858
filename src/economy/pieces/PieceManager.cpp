/*
 * Restores the pieces from storage and draws the piece deal from them. A deal is kept as piece
 * ids: NewDealInfo draws them, and MakeOffer turns each id back into a piece with its purchase
 * count.
 */
#include "economy/pieces/PieceManager.h"

#include <algorithm>

#include "economy/Tuning.h"
#include "foundation/events/EventName.h"
#include "foundation/util/MathUtils.h"
#include "game/startup/Constants.h"

PieceManager::PieceManager(const PieceResource& resource, IPersistentDataStorage& storage)
    : DealManager({resource.id, Constants::CardDealRefreshDuration, Constants::CardDealLevelRequired,
                   EventName::CARD_SHOP_REFRESHED},
                  storage),
      pieces(Tuning::Pointers(resource.pieces)) {
    for (Piece* const piece : pieces) {
        // Gives the piece its starting state first, which stands if no record is bound over it.
        piece->Wakeup();
        storage.TryBind(*piece);
    }
    // Started here and not in the base constructor, because MakeOffer searches the pieces, which
    // are set only after the base.
    InitCardDeal();
}

Piece* PieceManager::GetPiece(int cardLevel) const {
    // Card levels start at 1 and the list at 0, so the resource must list the pieces by level
    // without gaps.
    return cardLevel >= 1 && cardLevel <= Count() ? pieces[cardLevel - 1] : nullptr;
}

Piece* PieceManager::Item(std::string_view id) const {
    const auto found = std::ranges::find(pieces, id, &Piece::id);
    return found == pieces.end() ? nullptr : *found;
}

void PieceManager::CollectPiece(const Piece& piece) const {
    GetPiece(piece.cardLevel)->CollectPieces(1);
}

std::vector<Piece*> PieceManager::DrawPieces(int count) const {
    return MathUtils::DistinctiveRandom(Candidates(), count);
}

int64_t PieceManager::SellPieceCost(int amount) {
    // Widened before multiplying, so that a large amount does not overflow an int.
    return int64_t(amount) * Constants::PriceSellPieceToGem;
}

SecuredLong PieceManager::EvolvePrice(int evolveTime) {
    // Counted from 1, so the first evolution already costs A + B and the second A + 2B.
    return Constants::EvolveGemCostA + Constants::EvolveGemCostB * (int64_t(evolveTime) + 1);
}

SecuredLong PieceManager::PurchasePrice(int purchasedTime) {
    return Constants::PurchaseGemCostA + Constants::PurchaseGemCostB * (int64_t(purchasedTime) + 1);
}

void PieceManager::Save() {
    for (const Piece* const piece : pieces) storage.Store(*piece);
    storage.Store(*this);
}

std::vector<Piece*> PieceManager::Candidates() const {
    const int best = std::clamp(PreslessData::Instance().MaxLevelUnlocked(), 1, Constants::MAX_PIECE_LEVEL);
    // A best level of 5 gives indices 1 to 4, which are levels 2 to 5. A best level of 1 gives an
    // empty list, and the clamp keeps the end from coming before the start.
    return {pieces.begin() + 1, pieces.begin() + best};
}

PieceManager::DealInfo PieceManager::NewDealInfo(const DealInfo& current) {
    const auto isOnOffer = [&](const Piece* piece) {
        return std::ranges::find(current.items, piece->id, &DealItemInfo::id) != current.items.end();
    };
    // With no more candidates than places each draw would be the same set, and the loop would
    // never end.
    const bool canDiffer = std::ssize(Candidates()) > Constants::CardDealItemsCount;
    std::vector<Piece*> drawn;
    do {
        drawn = DrawPieces(Constants::CardDealItemsCount);
    } while (canDiffer && std::ranges::all_of(drawn, isOnOffer));

    DealInfo info;
    for (const Piece* const piece : drawn) info.items.push_back({piece->id});
    return info;
}

std::shared_ptr<PieceOffer> PieceManager::MakeOffer(const DealItemInfo& info) const {
    Piece* const piece = Item(info.id);
    return piece ? std::make_shared<PieceOffer>(*piece, info.purchaseTimes) : nullptr;
}

// A player who opened the deal without a connection gets the first one all the same.
void PieceManager::OnServerTimeAvailable() {
    DealManager::OnServerTimeAvailable();
    if (!CurrentDeal() && IsOpen()) RefreshShop();
}
