#pragma once

#include <array>
#include <vector>

class DataValue;
class Figure;

// One look that a monster can have.
struct MonsterAvatar {
    const Figure* avatar = nullptr;
    int index = 0;  // its place in its class
};

// The looks of a range of stages.
struct MonsterClass {
    explicit MonsterClass(const DataValue& data);

    bool Covers(int level) const { return level >= minStage && level <= maxStage; }
    const MonsterAvatar& Draw() const;

    int minStage;
    int maxStage;
    std::vector<MonsterAvatar> avatars;  // never empty
};

// Which monsters appear at which stage, from assets/tuning/MonsterResource.json.
class MonsterResource {
public:
    static constexpr const char* PATH = "tuning/MonsterResource";

    static const MonsterResource& Instance();
    static void UnloadInstance();

    explicit MonsterResource(const DataValue& data);

    // Each draws at random. The third class has no upper end, and a stage in no class gets the very first look.
    const MonsterAvatar& GetNormalEnemy(int level) const;
    const MonsterAvatar& GetGoldEnemy(int level) const { return GetNormalEnemy(level); }
    const MonsterAvatar& GetBossEnemy() const { return bossClass.Draw(); }

    // The boss of that index; a random one when there is none.
    const MonsterAvatar& GetBossAt(int index) const;

    std::array<const MonsterClass*, 4> Classes() const {
        return {&monsterClass1, &monsterClass2, &monsterClass3, &bossClass};
    }

    MonsterClass monsterClass1;
    MonsterClass monsterClass2;
    MonsterClass monsterClass3;
    MonsterClass bossClass;
};
