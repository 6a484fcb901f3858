#pragma once

#include <string>

#include "foundation/storage/SecuredDouble.h"

// What a row of the achievement list shows: the next star to collect, else the one being worked on, else the last.
struct AchievementViewData {
    enum class Status { PROGRESSING, PENDING_COLLECT, PASSED };

    // The star's gold, which follows the stage.
    SecuredDouble Bonus() const;

    Status status = Status::PROGRESSING;
    std::string description;
    std::string progressString;
    SecuredDouble bonusFactor;
    SecuredDouble minBonus;
    int stars = 0;       // reached
    float progress = 0;  // 0 to 1
};
