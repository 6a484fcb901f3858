#pragma once

#include "foundation/util/pooling/SpawnHandlers.h"
#include "platform/objects/Component.h"

namespace vek::pooling {

// Marks a copy that the PoolingMaster made, and hosts its delayed despawns.
class PrefabHandler : public Component, public IDespawnHandler {
public:
    Template Prefab;

    void Despawn(float delaySeconds);
    void OnDespawn() override { StopAllRoutines(); }
    void DestroyByPoolingMaster() { Owner().Destroy(); }

private:
    Routine DespawnAfter(float seconds);
};

}  // namespace vek::pooling
