/*
 * Runs the delay as a routine on the object's own component, then hands the object to
 * PoolingMaster::Despawn.
 */
#include "foundation/util/pooling/PrefabHandler.h"

#include "foundation/util/pooling/PoolingMaster.h"

namespace vek::pooling {

void PrefabHandler::Despawn(float delaySeconds) {
    StartRoutine(DespawnAfter(delaySeconds));
}

Routine PrefabHandler::DespawnAfter(float seconds) {
    co_await WaitSeconds(seconds);
    PoolingMaster::Despawn(Owner());
}

}  // namespace vek::pooling
