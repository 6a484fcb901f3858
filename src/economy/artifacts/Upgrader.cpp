/*
 * Counts a level up to its maximum and works out what the steps cost, using the GetCost of the
 * derived class. Money is only compared here, so a caller checks CanUpgrade, calls Upgrade and
 * pays the sum it returns.
 */
#include "economy/artifacts/Upgrader.h"

#include <algorithm>

const RecordTable& Upgrader::PersistentData::Table() {
    static const auto table = RecordTable::Class<PersistentData>("Upgrader+PersistentData",
                                                                 {{"currentLevel", &PersistentData::currentLevel}});
    return table;
}

// Levels past the maximum are left out: at level 8 of 10, a total of 5 adds up only levels 9 and
// 10.
SecuredDouble Upgrader::GetTotalCost(int total) const {
    SecuredDouble sum = 0;
    for (int level = CurrentLevel() + 1; level <= LevelAfter(total); ++level) sum += GetCost(level);
    return sum;
}

// Buys in order until the sum passes the money: with prices 2, 3 and 4 and money 6, the sums are
// 2, 5 and 9, so the result is 2.
int Upgrader::GetMaxLevelsCanUpgrade(SecuredDouble money) const {
    SecuredDouble sum = 0;
    int levels = 0;
    for (; CurrentLevel() + levels < maxLevel; ++levels) {
        sum += GetCost(CurrentLevel() + levels + 1);
        if (sum > money) break;
    }
    return levels;
}

bool Upgrader::CanUpgrade(SecuredDouble money, int totalLevels) const {
    // At the top the total cost is 0, so the price test alone would pass.
    return !MaxUpgraded() && money >= GetTotalCost(totalLevels);
}

SecuredDouble Upgrader::Upgrade(int total) {
    // Taken before the level moves, because GetTotalCost counts from the current level.
    const SecuredDouble cost = GetTotalCost(total);
    SetCurrentLevel(LevelAfter(total));
    OnUpgraded(*this);
    return cost;
}

void Upgrader::Reset() {
    SetCurrentLevel(0);
    OnUpgraded(*this);
}

void Upgrader::BindPersistentData(const StoredValue& record) {
    // A saved level above a maximum that has since been lowered comes down to it. OnUpgraded is
    // not raised, so whatever depends on the level must be refreshed by the caller.
    SetCurrentLevel(std::clamp(record.As<PersistentData>().currentLevel, 0, maxLevel));
}

int Upgrader::LevelAfter(int levels) const {
    return CurrentLevel() + std::min(levels, maxLevel - CurrentLevel());
}
