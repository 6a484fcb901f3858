/*
 * Drops wait in inactivePieces and move to activePieces while in use. TakeDrop moves one over,
 * creating it if none is idle, and HidePiece brings it back.
 */
#include "economy/pieces/CardEvolve.h"

#include "economy/pieces/MonsterGiftDrop.h"
#include "economy/pieces/PieceDrop.h"
#include "game/board/Board.h"
#include "game/startup/Constants.h"
#include "platform/objects/Random.h"

namespace {

constexpr int LOWEST_LEVEL = 2;

}  // namespace

void CardEvolve::DropEvolveCard(float3 position) {
    const int highest = std::min(Board::Instance().MaxCardLevel(), Constants::MAX_PIECE_LEVEL);
    // Also keeps the range below from being empty.
    if (highest < LOWEST_LEVEL) return;
    BouncingDrop::CheckOnScreen("card", position);

    MonsterGiftDrop& drop = TakeDrop();
    // The upper bound is exclusive: a highest level of 4 gives 2, 3 or 4.
    drop.Owner().Get<PieceDrop>()->Setup(Random::Range(LOWEST_LEVEL, highest + 1));
    drop.Setup(Owner().InverseTransformPoint(position), *this);

    int order = 0;
    // Renumbered on each drop, since hidden ones leave gaps; the newest is last and gets the
    // highest order.
    for (const MonsterGiftDrop* const piece : activePieces) piece->Owner().Get<PieceDrop>()->SortingOrder(order++);
}

void CardEvolve::HidePiece(MonsterGiftDrop& drop) {
    drop.Owner().SetActive(false);
    std::erase(activePieces, &drop);
    inactivePieces.emplace_back(drop);
}

void CardEvolve::Disable() {
    for (MonsterGiftDrop* const drop : activePieces) drop->Freeze();
}

MonsterGiftDrop& CardEvolve::TakeDrop() {
    if (inactivePieces.empty()) inactivePieces.emplace_back(dropTemplate.Instantiate(&Owner()).Get<MonsterGiftDrop>());
    activePieces.push_back(inactivePieces.front());
    inactivePieces.erase(inactivePieces.begin());
    return *activePieces.back();
}
