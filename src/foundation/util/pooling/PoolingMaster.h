#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/util/pooling/PrefabProfile.h"
#include "platform/objects/Event.h"

namespace vek::pooling {

struct PoolingMasterSetting {
    std::vector<PrefabProfile> PrefabProfiles;
};

using SpawnListener = Event<Object&>;
using DispawnListener = Event<Object&>;

// Keeps the copies of short-lived effects for reuse, one pool for each template. Idle copies survive a scene reload;
// one that is out goes with its parent. A template is known by identity: pass copies of one Template, and make it only
// once for all scene loads if its idle copies are to serve the next scene.
class PoolingMaster {
public:
    // The first call of any operation decides the settings; a later Init does nothing.
    static void Init(const PoolingMasterSetting& settings = {});

    // Does nothing when the template already has a pool.
    static void AddProfile(const Template& prefab, std::optional<PrefabProfile> profile = {});

    static Object& Spawn(const Template& prefab, Object* parent = nullptr, bool worldPositionStays = false);

    // From the pool whose profile has this name, without raising OnSpawn. Null when there is none.
    static Object* Spawn(std::string_view name, Object* parent = nullptr, bool worldPositionStays = false);

    // An object that no pool made, or that its pool has no room for, is destroyed.
    static void Despawn(Object& object);
    static void Despawn(Object& object, float delay);  // game seconds; an earlier despawn cancels it

    static SpawnListener& OnSpawn();
    static DispawnListener& OnDispawn();
};

// The default arguments already give the short forms.
using PoolingMasterExtensions = PoolingMaster;

}  // namespace vek::pooling
