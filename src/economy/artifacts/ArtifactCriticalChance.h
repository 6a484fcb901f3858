#pragma once

#include "economy/artifacts/AbstractArtifact.h"

// The artifact that adds its benefit to the chance of a critical hit.
class ArtifactCriticalChance final : public AbstractArtifact {
public:
    explicit ArtifactCriticalChance(const DataValue& data) : AbstractArtifact(data, "Artifact Critical Chance") {}

private:
    void OnUpgraded(Upgrader&) override;
    AbstractEvaluator& Formula() const override;
};
