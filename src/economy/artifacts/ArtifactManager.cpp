/*
 * Brings the artifacts of the tuning asset into line with the saved game and stores their state
 * again on request. The artifacts belong to the asset and can outlive a manager, so the
 * constructor first clears what an earlier one left, then binds the records, then activates.
 * PreslessData has to be ready by then, as its prestige count decides on the reset.
 */
#include "economy/artifacts/ArtifactManager.h"

#include "economy/Tuning.h"

const RecordTable& ArtifactManager::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>("ArtifactManager+PersistentData",
                                                                 {{"unlockables", &PersistentData::unlockables}});
    return table;
}

ArtifactManager::ArtifactManager(const ArtifactResource& resource, IPersistentDataStorage& storage)
    : resource(resource), storage(storage), artifacts(Tuning::Pointers(resource.artifacts)) {
    for (AbstractArtifact* const artifact : artifacts) {
        // The asset may have stayed in memory since an earlier manager.
        if (PreslessData::Instance().PrestigeCount() <= 0) artifact->Reset();
        // Reset leaves an active artifact active, and Activate refuses one that is already so.
        // Without this step it would not enter the new formulas.
        if (artifact->Activated()) artifact->Deactivate();

        storage.TryBind(*artifact);
        // Binding restores the unlocked state but does not activate, so this has to follow it.
        if (artifact->Unlocked()) artifact->Activate();
    }
}

ArtifactCriticalChance* ArtifactManager::CriticalChanceArtifact() const {
    return Tuning::FirstOfKind<ArtifactCriticalChance>(resource.artifacts);
}

ArtifactDamageMultiplier* ArtifactManager::DamageMultiplierArtifact() const {
    return Tuning::FirstOfKind<ArtifactDamageMultiplier>(resource.artifacts);
}

ArtifactGoldMultiplier* ArtifactManager::GoldMultiplierArtifact() const {
    return Tuning::FirstOfKind<ArtifactGoldMultiplier>(resource.artifacts);
}

// The manager's own record carries no progress; that lies in the artifacts' records, which the
// loop stores.
void ArtifactManager::Save() {
    for (const AbstractArtifact* const artifact : artifacts) storage.Store(*artifact);
    storage.Store(*this);
}
