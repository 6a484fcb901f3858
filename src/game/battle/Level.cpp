/*
 * Builds the row of laps from the tuning curve and walks it with a cursor. The laps lie by value
 * in a vector and point back to a level, so a pointer handed out shares ownership of the whole
 * level, and rebuilding the row invalidates it.
 */
#include "game/battle/Level.h"

#include <algorithm>

#include "game/battle/LevelData.h"

Level::Level(const LevelData& data, int index) : levelData(data), index(index), baseLapCount(data.LapCount(index)) {
    GenerateLaps(baseLapCount);
}

Level::Level(const Level& level, int fromTrack, int toTrack)
    : levelData(level.levelData),
      source(level.shared_from_this()),
      index(level.index),
      baseLapCount(std::clamp(toTrack - fromTrack + 1, 1, level.LapCount())) {
    for (int i = 0; i < baseLapCount; ++i) {
        // With tracks 3 to 5 the copies get indexes 1 to 3 and orders 4 to 6. They still point to
        // the level they came from, which `source` keeps alive.
        laps.emplace_back(level.laps.at(fromTrack + i), i + 1).SetOrder(fromTrack + i + 1);
    }
}

std::shared_ptr<Level> Level::Copy(int fromTrack, int toTrack) const {
    return std::make_shared<Level>(*this, fromTrack, toTrack);
}

void Level::Begin(int track) {
    // NextLap steps before it reads, and positions count from 0: track 1 stores -1, which becomes
    // position 0.
    currentLapIndex = std::clamp(track, 1, LapCount()) - 2;
}

std::shared_ptr<Lap> Level::NextLap() {
    currentLapPosition = ++currentLapIndex;
    return CurrentLap();
}

std::shared_ptr<Lap> Level::PreviousLap() {
    currentLapPosition = --currentLapIndex;
    return CurrentLap();
}

std::shared_ptr<Lap> Level::Item(int position) {
    if (position < 0 || position >= LapCount()) return nullptr;
    return {shared_from_this(), &laps[position]};
}

void Level::ReduceLap(int count) {
    if (count > 0) GenerateLaps(std::max(2, LapCount() - count));
}

SecuredDouble Level::HitPoint(bool boss) const {
    // Bosses grow tougher over each run of five levels.
    static constexpr double BOSS_FACTORS[] = {3.5, 1.5, 2.0, 2.5, 3.0};

    const SecuredDouble normal = levelData.baseHp * levelData.rate1.Pow(Index());
    // Levels 1 to 5 take the factors 1.5, 2, 2.5, 3 and 3.5. The unsigned remainder stays within
    // the table for any index.
    return (boss ? BOSS_FACTORS[unsigned(Index()) % 5] * normal : normal).Ceiling();
}

SecuredDouble Level::Bonus(bool boss) const {
    return (HitPoint(boss) * (boss ? levelData.baseReward2 : levelData.baseReward1)).Ceiling();
}

void Level::GenerateLaps(int lapCount) {
    laps.clear();
    for (int i = 1; i <= lapCount; ++i) {
        const bool boss = i == lapCount;
        laps.emplace_back(*this, i, HitPoint(boss), Bonus(false), Bonus(boss), BonusGoldEnemy());
    }
}
