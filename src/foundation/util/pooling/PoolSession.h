#pragma once

#include <vector>

#include "foundation/util/pooling/PrefabProfile.h"
#include "platform/objects/Object.h"

namespace vek::pooling {

// The idle copies of one template, which wait inactive under `container` and are handed out oldest first.
class PoolSession {
public:
    PoolSession(PrefabProfile profile, Object& container) : profile(std::move(profile)), container(container) {}

    const PrefabProfile& Profile() const { return profile; }
    const std::vector<Ref<Object>>& PooledObjects() const { return pooledObjects; }
    bool IsIdle(const Object& copy) const;

    // Whether a copy given back now would be kept.
    bool IsAvailable() const { return profile.AllowGrow || int(pooledObjects.size()) < profile.PoolSize; }

    void Preload();
    Object& Spawn(Object* parent, bool worldPositionStays);
    void Despawn(Object& copy);

private:
    Object& Instantiate() const;

    PrefabProfile profile;
    Ref<Object> container;
    std::vector<Ref<Object>> pooledObjects;
};

}  // namespace vek::pooling
