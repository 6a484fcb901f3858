/*
 * Builds the artifacts from the tuning data, choosing a class for each by its kind, and wakes them
 * once all are made.
 */
#include "economy/artifacts/ArtifactResource.h"

#include "economy/Tuning.h"
#include "economy/artifacts/ArtifactCriticalChance.h"
#include "economy/artifacts/ArtifactDamageMultiplier.h"
#include "economy/artifacts/ArtifactGoldMultiplier.h"

ArtifactResource::ArtifactResource(const DataValue& data) : id(data["id"].Text()) {
    // A new artifact class needs its entry here before the asset can list it.
    const Tuning::Kinds<AbstractArtifact> kinds{
        {"CriticalChance", Tuning::Make<ArtifactCriticalChance>},
        {"DamageMultiplier", Tuning::Make<ArtifactDamageMultiplier>},
        {"GoldMultiplier", Tuning::Make<ArtifactGoldMultiplier>},
    };
    artifacts = Tuning::ReadKinds(data["artifacts"], kinds);
    // Done here because this constructor is the one place that runs once for each loading of the
    // asset.
    for (const auto& artifact : artifacts) artifact->Wakeup();
}
