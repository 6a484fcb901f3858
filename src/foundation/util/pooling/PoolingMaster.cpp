/*
 * Keeps one PoolSession for each template in state shared by all the static calls, and sets itself
 * up on first use. Spawn finds or opens the template's session and takes a copy from it. Despawn
 * finds the session through the copy's PrefabHandler, then stores the copy or destroys it. A
 * delayed despawn waits on the object itself and comes back through the immediate one.
 */
#include "foundation/util/pooling/PoolingMaster.h"

#include <list>

#include "foundation/util/CLog.h"
#include "foundation/util/pooling/PoolSession.h"
#include "foundation/util/pooling/PrefabHandler.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Scene.h"

namespace vek::pooling {

namespace {

constexpr const char* TAG = "PoolingMaster";

struct Pools {
    PoolSession* Find(const Template& prefab) {
        for (PoolSession& session : sessions) {
            if (session.Profile().Prefab == prefab) return &session;
        }
        return nullptr;
    }

    PoolSession& Open(PrefabProfile profile) {
        if (PoolSession* const existing = Find(profile.Prefab)) return *existing;
        // The session is listed before it preloads, so a copy that asks for the same template
        // while waking finds this session and opens no second one.
        PoolSession& session = sessions.emplace_back(std::move(profile), *container);
        session.Preload();
        return session;
    }

    bool isInitialized = false;
    Ref<Object> container;
    std::list<PoolSession> sessions;  // a waking copy may open another pool, so they must not move
    SpawnListener onSpawn;
    DispawnListener onDispawn;
};

Pools& ReadyPools() {
    PoolingMaster::Init();
    return EngineState<Pools>();
}

}  // namespace

void PoolingMaster::Init(const PoolingMasterSetting& settings) {
    Pools& pools = EngineState<Pools>();
    // The flag is set before any pool opens, so a copy that spawns something while it is being
    // preloaded does not start the setup again.
    if (std::exchange(pools.isInitialized, true)) return;
    pools.container = Scene::Create("Pooling Master");
    pools.container->KeepAcrossLoads();
    for (const PrefabProfile& profile : settings.PrefabProfiles) pools.Open(profile);
}

void PoolingMaster::AddProfile(const Template& prefab, std::optional<PrefabProfile> profile) {
    PrefabProfile chosen = profile.value_or(PrefabProfile());
    // The `prefab` argument replaces whatever template the given profile holds.
    chosen.Prefab = prefab;
    ReadyPools().Open(std::move(chosen));
}

Object& PoolingMaster::Spawn(const Template& prefab, Object* parent, bool worldPositionStays) {
    Pools& pools = ReadyPools();
    PoolSession* session = pools.Find(prefab);
    if (!session) session = &pools.Open(PrefabProfile::Build(prefab));
    Object& copy = session->Spawn(parent, worldPositionStays);
    // Raised after the copy's own OnSpawn handlers have run.
    pools.onSpawn(copy);
    return copy;
}

Object* PoolingMaster::Spawn(std::string_view name, Object* parent, bool worldPositionStays) {
    for (PoolSession& session : ReadyPools().sessions) {
        // Profiles have an empty name by default, so an empty request must not match them.
        if (!name.empty() && session.Profile().name == name) return &session.Spawn(parent, worldPositionStays);
    }
    CLog::Err(TAG, "Could not found profile by " + std::string(name));
    return nullptr;
}

void PoolingMaster::Despawn(Object& object) {
    Pools& pools = ReadyPools();
    PrefabHandler* const copy = object.Get<PrefabHandler>();
    PoolSession* const session = copy ? pools.Find(copy->Prefab) : nullptr;
    // Taken back twice, one copy would later be handed to two users.
    if (session && session->IsIdle(object)) return;

    // This also reaches the PrefabHandler, which stops its pending delayed despawns; otherwise an
    // old delay could take the copy back from its next user.
    for (IDespawnHandler* const handler : object.GetAll<IDespawnHandler>()) handler->OnDespawn();
    // A handler without a template was added by the delayed Despawn to an object that no pool
    // made.
    if (!copy || !copy->Prefab) {
        object.Destroy();
        CLog::Warn(TAG, "Destroyed gameobject " + object.name + " because of missing original prefab");
    } else if (!session) {
        // The template is known but has no pool: the object is neither stored nor destroyed here.
        CLog::Err(TAG, "Could not found session for instance of " + copy->Prefab.Name() + " prefab!");
    } else if (session->IsAvailable()) {
        session->Despawn(object);
    } else {
        copy->DestroyByPoolingMaster();
    }
    // Raised for every outcome above, including a destroyed object, but not for a copy that was
    // already idle.
    pools.onDispawn(object);
}

void PoolingMaster::Despawn(Object& object, float delay) {
    Init();
    // An object from outside the pools gets a handler just to host the wait; its `Prefab` stays
    // unset, so the object is destroyed when the time is up.
    PrefabHandler* const copy = object.Get<PrefabHandler>();
    (copy ? *copy : object.Add<PrefabHandler>()).Despawn(delay);
}

SpawnListener& PoolingMaster::OnSpawn() {
    return EngineState<Pools>().onSpawn;
}

DispawnListener& PoolingMaster::OnDispawn() {
    return EngineState<Pools>().onDispawn;
}

}  // namespace vek::pooling
