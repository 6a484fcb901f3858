#pragma once

#include <memory>

#include "foundation/storage/SecuredDouble.h"

class DataValue;
class Level;

// The curve of the stages, from assets/tuning/LevelData.json, and a cursor that hands them out one after another.
// Levels are numbered from 1 and built anew each time.
class LevelData {
public:
    static constexpr const char* Path = "tuning/LevelData";

    static LevelData& Instance();

    explicit LevelData(const DataValue& data);

    int LevelCount() const { return levelCount; }
    int BaseLapCount() const { return baseLapCount; }
    int MaxAllowedLevel() const { return 0; }
    int LapCount(int level) const;

    // Makes `levelIndex` the level that NextLevel hands out.
    void Begin(int levelIndex);

    // Null after the last level.
    std::shared_ptr<Level> NextLevel();
    const std::shared_ptr<Level>& CurrentLevel() const { return currentLevel; }

    // Leaves the cursor alone.
    std::shared_ptr<Level> GetLevel(int index) const;

    int levelCount = 3000;
    int baseLapCount = 11;  // below level 1000, with the boss lap
    SecuredDouble baseHp = 18.5;
    SecuredDouble rate1 = 1.1;          // the growth of hit points from level to level
    SecuredDouble baseReward1 = 0.025;  // gold to a hit point of a normal lap
    SecuredDouble baseReward2 = 0.03;   // and of a boss lap
    float bossTime = 30;                // seconds to beat a boss

private:
    int currentLevelIndex = 0;
    std::shared_ptr<Level> currentLevel;
};
