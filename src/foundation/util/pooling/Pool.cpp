/*
 * Routes each request to the PoolOptions that holds the template or the copy, after Awake has
 * registered the pool and filled it.
 */
#include "foundation/util/pooling/Pool.h"

#include "foundation/util/pooling/ObjectPoolManager.h"
#include "platform/objects/Log.h"

Object* Pool::Spawn(const Template& prefab, float3 position, float rotation) {
    for (PoolOptions& options : poolOptions) {
        if (options.prefab == prefab) return &options.Active(position, rotation);
    }
    Log::Error("Gameobject does not exist in list Pool!");
    return nullptr;
}

void Pool::DeSpawn(Object& copy) {
    for (PoolOptions& options : poolOptions) {
        // The active lists tell whose copy it is, so one given back twice ends in the error and is
        // not listed twice.
        if (options.IsActive(copy)) return options.Deactive(copy);
    }
    Log::Error("Gameobject " + copy.name + "down not exist in active list!");
}

void Pool::Awake() {
    if (ObjectPoolManager* const manager = ObjectPoolManager::Instance()) manager->AddNewPool(*this);
    for (PoolOptions& options : poolOptions) options.Init(Owner());
}
