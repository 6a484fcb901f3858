#pragma once

#include "economy/artifacts/Upgrader.h"

class DataValue;

// The level of an artifact. Level n costs x × n^y relics, rounded to a whole number.
class ArtifactUpgrader final : public Upgrader {
public:
    ArtifactUpgrader(std::string id, const DataValue& data);

    using Upgrader::GetCost;
    SecuredDouble GetCost(int level) const override { return (x * SecuredDouble(level).Pow(y)).Round(); }

private:
    SecuredDouble x;
    SecuredDouble y;
};
