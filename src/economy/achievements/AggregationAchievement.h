#pragma once

#include "economy/achievements/Achievement.h"

// An achievement that adds up the amounts of its events: taps, merges, monsters.
class AggregationAchievement final : public Achievement {
public:
    explicit AggregationAchievement(const DataValue& data) : Achievement(data) {}

private:
    SecuredDouble OnEvent(AchievementEvent, SecuredDouble amount) const override { return Current() + amount; }
};
