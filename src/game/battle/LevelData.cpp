/*
 * Reads the difficulty curve, checks it, and builds levels from it on request. Begin and NextLevel
 * share the cursor, while GetLevel takes any number and clamps it into range.
 */
#include "game/battle/LevelData.h"

#include <algorithm>
#include <cmath>

#include "game/battle/Level.h"
#include "platform/assets/Assets.h"

LevelData& LevelData::Instance() {
    return Assets::Load<LevelData>(Path);
}

LevelData::LevelData(const DataValue& data) {
    levelCount = data["levelCount"].Int(levelCount);
    baseLapCount = data["baseLapCount"].Int(baseLapCount);
    baseHp = data["baseHp"].Double(baseHp);
    rate1 = data["rate1"].Double(rate1);
    baseReward1 = data["baseReward1"].Double(baseReward1);
    baseReward2 = data["baseReward2"].Double(baseReward2);
    bossTime = data["bossTime"].Float(bossTime);

    // Begin and GetLevel clamp to the range from 1 to levelCount, and std::clamp is undefined when
    // the upper bound is below the lower.
    data["levelCount"].Require(levelCount >= 1, "must be at least 1");
    data["baseLapCount"].Require(baseLapCount >= 2, "must leave room for a normal lap and the boss");
    data["baseHp"].Require(baseHp > 0, "must be above 0");
    data["rate1"].Require(rate1 > 0, "must be above 0");
    data["baseReward1"].Require(baseReward1 > 0, "must be above 0");
    data["baseReward2"].Require(baseReward2 > 0, "must be above 0");
    data["bossTime"].Require(bossTime > 0, "must be above 0");
}

int LevelData::LapCount(int level) const {
    // The integer division adds laps in steps of a thousand levels: 999 adds none, 2999 gives 2 *
    // 1.4 = 2.8, rounded to 3.
    return baseLapCount + int(std::nearbyint(float(level / 1000) * 1.4f));
}

void LevelData::Begin(int levelIndex) {
    currentLevelIndex = std::clamp(levelIndex, 1, levelCount) - 1;
}

std::shared_ptr<Level> LevelData::NextLevel() {
    // At the last level the cursor stays put, so further calls keep returning null.
    currentLevel = currentLevelIndex == levelCount ? nullptr : GetLevel(++currentLevelIndex);
    return currentLevel;
}

std::shared_ptr<Level> LevelData::GetLevel(int index) const {
    return std::make_shared<Level>(*this, std::clamp(index, 1, levelCount));
}
