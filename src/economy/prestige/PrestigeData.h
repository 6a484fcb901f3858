#pragma once

#include <string>

#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"

// What a prestige pays, and where the next run starts.
struct PrestigeData {
    SecuredLong relics = 0;
    int startLevel = 1;
    SecuredDouble startingGold = 0.0;

    std::string ToString() const { return "[PrestigeData]"; }
};
