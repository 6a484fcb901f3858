#pragma once

#include "economy/achievements/Achievement.h"

// An achievement that keeps the highest amount it has seen, up to its last target: a stage or a card level.
class ReachAchievement final : public Achievement {
public:
    explicit ReachAchievement(const DataValue& data) : Achievement(data) {}

private:
    SecuredDouble OnEvent(AchievementEvent, SecuredDouble amount) const override {
        return SecuredDouble::Min(SecuredDouble::Max(Current(), amount), Total());
    }
};
