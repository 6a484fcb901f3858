/*
 * Keeps a registry of pools by object name, which each Pool joins as it wakes.
 */
#include "foundation/util/pooling/ObjectPoolManager.h"

#include "foundation/util/pooling/Pool.h"
#include "platform/objects/Log.h"
#include "platform/objects/Scene.h"

ObjectPoolManager* ObjectPoolManager::Instance() {
    // The search runs again for as long as the reference is empty.
    if (!instance) instance = Scene::Find<ObjectPoolManager>();
    return instance;
}

void ObjectPoolManager::AddNewPool(Pool& pool) {
    const std::string& name = pool.Owner().name;
    if (Find(name) == &pool) return;
    // Another pool with the same name takes the place of the earlier one.
    pools[name] = pool;
    Log::Info("Added " + name + " in the PoolManager!");
}

Pool* ObjectPoolManager::Find(std::string_view name) const {
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second.Get();
}
