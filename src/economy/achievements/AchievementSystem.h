#pragma once

#include <array>
#include <vector>

#include "economy/achievements/Achievement.h"

class AchievementStorage;

// Where the game reports what the player does, and which passes it on to the achievements that are not finished. It is
// made on first use and lives on through prestiges. Progress reaches the file only through Save.
//
//     AchievementSystem::Instance().TriggerEvent(AchievementEvent::MergeCard, 1);
class AchievementSystem : public Tracked {
public:
    static AchievementSystem& Instance();
    static void UnloadInstance();

    AchievementSystem();

    void TriggerEvent(AchievementEvent event, SecuredDouble amount);

    const std::vector<Achievement*>& GetAllAchievement() const { return achievements; }
    int Count() const { return int(achievements.size()); }

    int BadgeCount() const;  // the stars that wait to be collected
    int TotalStarPassed() const;

    void ActivateAchievement(Achievement& achievement);
    void DeactivateAchievement(Achievement& achievement);

    // Writes the file, and throws when that fails.
    void Save();

private:
    void LoadAchievements();
    void OnStarChanged(Achievement& achievement) const;

    std::vector<Achievement*> achievements;
    std::array<std::vector<Achievement*>, ACHIEVEMENT_EVENT_COUNT> eventMap;
    AchievementStorage& storage;
};
