/*
 * Returns the burst to its pool on CHANGE_PIECE, whatever card level changed. It listens only
 * while enabled, so a disabled burst does not react.
 */
#include "economy/pieces/PieceEffect.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/util/pooling/PoolingMaster.h"

void PieceEffect::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CHANGE_PIECE, {this, &PieceEffect::Despawn});
}

void PieceEffect::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_PIECE, {this, &PieceEffect::Despawn});
}

void PieceEffect::Despawn() {
    vek::pooling::PoolingMaster::Despawn(Owner());
}
