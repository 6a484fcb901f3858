#pragma once

#include <memory>
#include <vector>

#include "foundation/storage/SecuredInt.h"
#include "game/battle/Lap.h"

class LevelData;

// One stage: a row of alike normal laps that ends in a boss lap, and a cursor that walks it. A level always lives in a
// shared_ptr, and every lap that it hands out keeps it alive.
class Level : public std::enable_shared_from_this<Level> {
public:
    Level(const LevelData& data, int index);
    Level(const Level& level, int fromTrack, int toTrack);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // A level to re-fight, of this one's laps between two positions (from 0, both included).
    std::shared_ptr<Level> Copy(int fromTrack, int toTrack) const;

    const LevelData& GetLevelData() const { return levelData; }
    int Index() const { return index; }
    void SetIndex(int value) { index = SecuredInt(value); }
    int LapCount() const { return int(laps.size()); }
    int BaseLapCount() const { return baseLapCount; }

    // Makes lap number `track` (from 1) the one that NextLap hands out.
    void Begin(int track);

    // Each is null beyond the ends of the row.
    std::shared_ptr<Lap> NextLap();
    std::shared_ptr<Lap> PreviousLap();
    std::shared_ptr<Lap> CurrentLap() { return Item(currentLapPosition); }
    std::shared_ptr<Lap> Item(int position);

    std::shared_ptr<Lap> BossLap() { return Item(LapCount() - 1); }
    bool IsBossTrack(int trackIndex) const { return trackIndex + 1 == LapCount(); }

    // Builds the row again with `count` laps fewer, but at least two. Laps handed out earlier must not be used again.
    void ReduceLap(int count);

    // Rewards are those before the gold multiplier.
    SecuredDouble HitPoint(bool boss) const;
    SecuredDouble Bonus(bool boss) const;
    SecuredDouble BonusGoldEnemy() const { return 10 * Bonus(false); }
    SecuredDouble GetBonusNormalTrack() const { return laps.front().Bonus(); }

private:
    void GenerateLaps(int lapCount);

    const LevelData& levelData;
    std::shared_ptr<const Level> source;  // of a copy, whose laps still belong to it
    SecuredInt index;
    std::vector<Lap> laps;
    int currentLapIndex = 0;
    int currentLapPosition = -1;  // of the lap last handed out, which Begin leaves alone
    int baseLapCount;
};
