/*
 * Builds the achievements from their tuning asset, choosing each one's class by its "kind".
 */
#include "economy/achievements/AchievementResources.h"

#include "economy/Tuning.h"
#include "economy/achievements/AggregationAchievement.h"
#include "economy/achievements/ReachAchievement.h"
#include "platform/assets/Assets.h"

AchievementResources& AchievementResources::Instance() {
    return Assets::Load<AchievementResources>(PATH);
}

void AchievementResources::ReleaseInstance() {
    Assets::Unload<AchievementResources>(PATH);
}

AchievementResources::AchievementResources(const DataValue& data) {
    // A new class of achievement needs an entry here, since ReadKinds refuses a kind that is not
    // in this map.
    const Tuning::Kinds<Achievement> kinds{
        {"Aggregation", Tuning::Make<AggregationAchievement>},
        {"Reach", Tuning::Make<ReachAchievement>},
    };
    achievements = Tuning::ReadKinds(data["achievements"], kinds);
}
