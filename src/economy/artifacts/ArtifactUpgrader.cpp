/*
 * Reads an artifact's price curve and top level from the tuning data and checks them.
 */
#include "economy/artifacts/ArtifactUpgrader.h"

#include "platform/assets/DataValue.h"

ArtifactUpgrader::ArtifactUpgrader(std::string id, const DataValue& data)
    : Upgrader(std::move(id), data["maxLevel"].Int(DEFAULT_MAX_LEVEL)), x(data["x"].Double(1)), y(data["y"].Double(0)) {
    data["maxLevel"].Require(maxLevel >= 1, "must be at least 1");
    // Level 1 costs x rounded, whatever y is, because 1^y is 1; an x of 0.4 would round to 0 and
    // fail.
    data["x"].Require(GetCost(1) >= 1, "must make the first level cost a relic");
    // From 0 up, y keeps a later level from costing less than an earlier one.
    data["y"].Require(y >= 0, "must not be negative");
}
