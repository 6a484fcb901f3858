#pragma once

#include "foundation/util/pooling/PoolingMaster.h"
#include "foundation/util/pooling/SpawnHandlers.h"
#include "platform/objects/Component.h"

namespace vek::pooling {

// Gives its copy back to the pool some time after every spawn.
class DespawnTimer : public Component, public ISpawnHandler {
public:
    float delayForDespawn = 1;  // seconds

    void OnSpawn() override { PoolingMaster::Despawn(Owner(), delayForDespawn); }
};

}  // namespace vek::pooling
