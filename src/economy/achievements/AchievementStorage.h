#pragma once

#include "economy/achievements/Achievement.h"
#include "foundation/storage/ObjectSerializationDataStorage.h"
#include "foundation/storage/StorageSingleton.h"

// The achievements' progress by id, in a file of its own that no prestige touches. Records that no achievement claims
// are written back as they were.
class AchievementStorage : public ObjectSerializationDataStorage<Achievement::PersistentData>,
                           public StorageSingleton<AchievementStorage> {
public:
    static constexpr std::string_view InstanceName = "achievements.dat";

    AchievementStorage() : ObjectSerializationDataStorage(InstancePath()) {}

    void Reload() { Load(); }
    void Store(const Achievement& achievement) { Set(achievement.id, StoredValue::From(achievement.Data())); }

    using ObjectSerializationDataStorage::Save;
    void Save(std::shared_ptr<Dictionary> dictionary) {
        if (!dictionary) throw std::invalid_argument("Cannot save Achievement Data");
        ObjectSerializationDataStorage::Save(std::move(dictionary));
    }
};
