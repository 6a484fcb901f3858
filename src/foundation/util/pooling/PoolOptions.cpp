/*
 * Moves copies between an active and an inactive list, making a new one only when no inactive copy
 * is left. Init must come first, since it sets the container that new copies go under.
 */
#include "foundation/util/pooling/PoolOptions.h"

#include "foundation/util/ListExtensions.h"
#include "platform/objects/Log.h"

namespace {

void Place(Object& copy, float3 position, float rotation) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
}

}  // namespace

void PoolOptions::Init(Object& parent) {
    container = parent;
    // A new copy is in neither list yet, so Deactive only switches it off and adds it to the
    // inactive ones.
    for (int i = 0; i < count; ++i) Deactive(Make({}, 0));
    Log::Info("Init " + prefab.Name() + " completed");
}

Object& PoolOptions::Active(float3 position, float rotation) {
    // Copies destroyed while they waited must not be handed out.
    std::erase(inactive, nullptr);
    Object& copy = inactive.empty() ? Make(position, rotation) : *vek::ListExtensions::Pop(inactive);
    // A reused copy still has its old place, so it is moved before it is switched on.
    Place(copy, position, rotation);
    copy.SetActive(true);
    active.push_back(copy);
    return copy;
}

void PoolOptions::Deactive(Object& copy) {
    copy.SetActive(false);
    std::erase(active, &copy);
    inactive.push_back(copy);
}

bool PoolOptions::IsActive(const Object& copy) const {
    return std::find(active.begin(), active.end(), &copy) != active.end();
}

// The copy is in place before it wakes.
Object& PoolOptions::Make(float3 position, float rotation) const {
    return prefab.With([=](Object& copy) { Place(copy, position, rotation); }).Instantiate(container);
}
