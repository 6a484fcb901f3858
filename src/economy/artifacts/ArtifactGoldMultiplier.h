#pragma once

#include "economy/artifacts/AbstractArtifact.h"
#include "game/battle/Formular.h"

// The artifact that raises the gold of every lap.
class ArtifactGoldMultiplier final : public AbstractArtifact {
public:
    explicit ArtifactGoldMultiplier(const DataValue& data) : AbstractArtifact(data, "Artifact Gold Multiplier") {}

private:
    AbstractEvaluator& Formula() const override { return *Formular::Instance().GoldMultiplier(); }
};
