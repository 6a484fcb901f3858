#pragma once

#include "economy/artifacts/AbstractArtifact.h"
#include "game/battle/Formular.h"

// The artifact that raises the damage of every cannon.
class ArtifactDamageMultiplier final : public AbstractArtifact {
public:
    explicit ArtifactDamageMultiplier(const DataValue& data) : AbstractArtifact(data, "Artifact Damage Multiplier") {}

private:
    AbstractEvaluator& Formula() const override { return *Formular::Instance().DamageMultiplier(); }
};
