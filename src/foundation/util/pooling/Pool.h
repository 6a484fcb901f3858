#pragma once

#include <vector>

#include "foundation/util/pooling/PoolOptions.h"
#include "platform/objects/Component.h"

// Reusable copies of a few fixed templates, kept under this object and rebuilt with the scene. The ObjectPoolManager
// knows it by its object's name.
class Pool : public Component {
public:
    std::vector<PoolOptions> poolOptions;

    // Null, with an error, for a template that is not one of the pool's.
    Object* Spawn(const Template& prefab, float3 position = {}, float rotation = 0);
    void DeSpawn(Object& copy);

private:
    void Awake() override;
};
