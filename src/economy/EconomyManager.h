#pragma once

#include <memory>

#include "foundation/storage/PreslessData.h"
#include "platform/assets/Assets.h"
#include "platform/objects/Ref.h"

// The life cycle that the managers of power-ups, artifacts, pieces and chests share. Each is built at start-up from its
// tuning asset and its records in the store that survives a prestige. A prestige frees the manager and everything in
// the asset, so whoever keeps one of them keeps a Ref.
template <class Manager, class Resource>
class EconomyManager {
public:
    // Null before start-up, while the manager loads, and from a prestige until the next start-up.
    static Ref<Manager> Instance() { return Slot().get(); }

    static void InitInstance() {
        if (Slot()) return Log::Error(Manager::SECOND_INSTANCE_ERROR);
        Resource& resource = Assets::Load<Resource>(Resource::PATH);
        Slot() = std::make_unique<Manager>(resource, PreslessData::Instance());
    }

    // Leaves the asset in memory.
    static void ReleaseInstance() { Slot().reset(); }

    static void UnloadInstance() {
        ReleaseInstance();
        Assets::Unload<Resource>(Resource::PATH);
    }

    // The saved records stay, and the next start-up builds everything from them again.
    static void Prestige() {
        if (!Slot()) return Log::Error("instance is NULL");
        UnloadInstance();
    }

private:
    static std::unique_ptr<Manager>& Slot() { return EngineState<std::unique_ptr<Manager>>(); }
};
