#pragma once

#include <optional>
#include <vector>

#include "economy/EconomyManager.h"
#include "economy/artifacts/ArtifactCriticalChance.h"
#include "economy/artifacts/ArtifactDamageMultiplier.h"
#include "economy/artifacts/ArtifactGoldMultiplier.h"
#include "economy/artifacts/ArtifactResource.h"

// Owns the artifacts. As it loads it puts the unlocked ones into the formulas, so it is built after their registry has
// been dropped for the new scene.
class ArtifactManager : public IDataPersistent,
                        public Tracked,
                        public EconomyManager<ArtifactManager, ArtifactResource> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Instance already existed";

    struct PersistentData : AbstractPersistentData {
        static const RecordTable& Table();

        std::optional<std::vector<std::string>> unlockables;  // always null, but part of the saved form
    };

    ArtifactManager(const ArtifactResource& resource, IPersistentDataStorage& storage);

    const std::vector<AbstractArtifact*>& Artifacts() const { return artifacts; }

    // Null when the asset lists none of that kind.
    ArtifactCriticalChance* CriticalChanceArtifact() const;
    ArtifactDamageMultiplier* DamageMultiplierArtifact() const;
    ArtifactGoldMultiplier* GoldMultiplierArtifact() const;

    // Into the store; the whole-game save writes the file.
    void Save();

    std::string Key() const override { return resource.id; }
    StoredValue GetPersistentData() const override { return StoredValue::From(PersistentData()); }
    void BindPersistentData(const StoredValue&) override {}

private:
    const ArtifactResource& resource;
    IPersistentDataStorage& storage;
    std::vector<AbstractArtifact*> artifacts;
};
