/*
 * Lends out the idle copies of one template and takes them back. Only idle copies are listed; one
 * that is out is known by its PrefabHandler.
 */
#include "foundation/util/pooling/PoolSession.h"

#include "foundation/util/ListExtensions.h"
#include "foundation/util/pooling/PrefabHandler.h"

namespace vek::pooling {

bool PoolSession::IsIdle(const Object& copy) const {
    return std::find(pooledObjects.begin(), pooledObjects.end(), &copy) != pooledObjects.end();
}

// Each Despawn adds one idle copy, which ends the loop; a quantity of 0 makes none.
void PoolSession::Preload() {
    while (int(pooledObjects.size()) < profile.PreloadQty) Despawn(Instantiate());
}

Object& PoolSession::Spawn(Object* parent, bool worldPositionStays) {
    std::erase(pooledObjects, nullptr);
    Object& copy = pooledObjects.empty() ? Instantiate() : *ListExtensions::Pop(pooledObjects);
    copy.SetActive(true);
    copy.SetParent(parent, worldPositionStays);
    // The handlers run last, so they find the copy active and under its new parent.
    for (ISpawnHandler* const handler : copy.GetAll<ISpawnHandler>()) handler->OnSpawn();
    return copy;
}

void PoolSession::Despawn(Object& copy) {
    copy.SetParent(container);
    copy.SetActive(false);
    pooledObjects.push_back(copy);
}

Object& PoolSession::Instantiate() const {
    Object& copy = profile.Prefab.Instantiate(container);
    // PoolingMaster::Despawn reads this template to find the session again.
    copy.Add<PrefabHandler>().Prefab = profile.Prefab;
    return copy;
}

}  // namespace vek::pooling
