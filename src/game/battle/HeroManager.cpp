/*
 * Draws a random slot from a copy of the slot list, less those that slotDict gives to heroes, and
 * keeps one manager as the shared instance.
 */
#include "game/battle/HeroManager.h"

#include "platform/objects/Random.h"

Object* HeroManager::RandomSlot() const {
    std::vector<Ref<Object>> free = heroSlots;
    for (const auto& taken : slotDict) {
        std::erase_if(free, [&](const Ref<Object>& slot) { return slot.Get() == taken.second.Get(); });
    }
    return free.empty() ? nullptr : free[Random::Range(0, int(free.size()))].Get();
}

void HeroManager::Awake() {
    if (instance) return Owner().DestroyNow();
    instance = this;
}
