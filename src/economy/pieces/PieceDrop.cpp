/*
 * Ties a drop to the piece of its card level. Collecting adds one piece first and then sends the
 * event on which an enabled CannonInfo redraws.
 */
#include "economy/pieces/PieceDrop.h"

#include "economy/pieces/PieceManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "platform/render/SpriteRenderer.h"

void PieceDrop::Setup(int level) {
    piece = PieceManager::Instance()->GetPiece(level);
    avatar->sprite = piece->icon;
}

void PieceDrop::SortingOrder(int order) {
    avatar->SetSortingOrder(order);
}

void PieceDrop::OnCollected() {
    PieceManager::Instance()->CollectPiece(*piece);
    EventDispatcher::Instance().Dispatch(EventName::COLLECT_CARD_EVOLVE);
}
