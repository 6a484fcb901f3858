#pragma once

#include <array>

#include "foundation/storage/SecuredDouble.h"
#include "game/battle/MonsterResource.h"
#include "platform/objects/Component.h"

class Avatars;
class Lap;
class SkeletalAnimation;
enum class ScreenType;

enum class MonsterState { NONE, PREPARING, FIGHTING, CHANGING_MONSTER, PRESTIGING, FLYINGOUT, DEATH };
enum class MonsterType { NORMAL, BOSS, GOLD };

// What the cannons shoot at. One component plays every lap's monster in turn: it enters, idles and taunts, takes damage
// while it fights, dies and flies out. The arena tells it when, and hears from it when an entrance or an exit is over.
class Monster : public Component {
public:
    Event<> OnPrepared;    // the entrance has ended
    Event<bool> OnEndLap;  // with true, once the beaten monster has flown out

    MonsterType type = MonsterType::NORMAL;

    Template avatarsTemplate;  // of an object with Avatars
    Template deathTemplate;    // of an object with MonsterDeath
    Ref<SkeletalAnimation> blastDeathSkeleton;

    float monsterSize3x4 = 1;
    float monsterSize9x16 = 1.1f;
    float monsterSize1x2 = 1.2f;

    MonsterState State() const { return state; }
    void SetState(MonsterState value) { state = value; }
    SecuredDouble MonsterHp() const { return monsterHp; }
    const MonsterAvatar& CurrentAvatar() const { return currentAvatar; }
    float GetMonsterScale(ScreenType screen) const;

    // A random point of the hit area while it fights, otherwise just above its feet.
    float3 AttackPosition() const;

    void UpdateAvatar(const MonsterAvatar& data);

    // The entrance begins with the next UpdatePreparing, so that the look can still change.
    void Prepare();
    void UpdatePreparing();

    void StartLap(const Lap& lap);
    void AttackDamage(double damage, bool bonusAttack, bool criticalAttack, bool attackFromMerge);
    void RunDeathAnim();
    void EndLap();
    void Interupt();
    void Prestige();

    void SetAnimation(std::string_view name, bool loop);
    void Entrance();
    void Idle();
    void IdleTaunt();

    // Leaves a dying copy of the present look behind.
    void CreateMonsterDeath();

private:
    void Awake() override;

    SkeletalAnimation& Skeleton() const;
    float3 GetAttachPosition() const;
    void OnAnimationEnd(std::string_view animation);
    void OnDeathEvent(std::string_view event);
    void OnBlastEnd(std::string_view animation);
    Routine Dim();

    MonsterState state = MonsterState::NONE;
    SecuredDouble monsterHp;
    Ref<Avatars> avatars;
    MonsterAvatar currentAvatar;
    float monsterSize = 1;
    bool entrancePending = false;
    int idleAnimationCount = 0;      // idle loops played
    int idleTauntAnimationWait = 0;  // idle loops before the taunt

    // The bones between which shots land.
    std::array<std::string_view, 2> attackBonesX;
    std::array<std::string_view, 2> attackBonesY;
};
