/*
 * Turns tuning data into lists of looks and picks one for a stage or a boss index. Instance
 * fetches the shared resource through Assets, GetNormalEnemy chooses a class by level, and Draw
 * picks within it.
 */
#include "game/battle/MonsterResource.h"

#include "platform/animation/Figure.h"
#include "platform/assets/Assets.h"
#include "platform/objects/Random.h"

MonsterClass::MonsterClass(const DataValue& data) : minStage(data["minStage"].Int()), maxStage(data["maxStage"].Int()) {
    for (const DataValue& figure : data["avatars"].Items()) {
        avatars.push_back({&Figure::Named(figure.Text()), int(avatars.size())});
    }
    // Draw and the front() fallback index the list without a check, so an empty one has to be
    // refused here.
    data["avatars"].Require(!avatars.empty(), "must name at least one figure");
}

const MonsterAvatar& MonsterClass::Draw() const {
    return avatars[Random::Range(0, int(avatars.size()))];
}

const MonsterResource& MonsterResource::Instance() {
    return Assets::Load<MonsterResource>(PATH);
}

void MonsterResource::UnloadInstance() {
    Assets::Unload<MonsterResource>(PATH);
}

MonsterResource::MonsterResource(const DataValue& data)
    : monsterClass1(data["monsterClass1"]),
      monsterClass2(data["monsterClass2"]),
      monsterClass3(data["monsterClass3"]),
      bossClass(data["bossClass"]) {}

const MonsterAvatar& MonsterResource::GetNormalEnemy(int level) const {
    // Tested first, so the third class wins any overlap and its maxStage plays no part.
    if (level >= monsterClass3.minStage) return monsterClass3.Draw();
    if (monsterClass2.Covers(level)) return monsterClass2.Draw();
    if (monsterClass1.Covers(level)) return monsterClass1.Draw();
    return monsterClass1.avatars.front();
}

const MonsterAvatar& MonsterResource::GetBossAt(int index) const {
    // A negative index also leads to the random boss.
    return index >= 0 && index < int(bossClass.avatars.size()) ? bossClass.avatars[index] : GetBossEnemy();
}
