#pragma once

#include <memory>
#include <vector>

#include "economy/achievements/Achievement.h"

// The tuning asset that lists the achievements, each with its "kind", in the order of the list's rows.
struct AchievementResources {
    static constexpr std::string_view PATH = "tuning/Achievements/AchievementResources";

    static AchievementResources& Instance();
    static void ReleaseInstance();

    explicit AchievementResources(const DataValue& data);

    std::vector<std::unique_ptr<Achievement>> achievements;
};
