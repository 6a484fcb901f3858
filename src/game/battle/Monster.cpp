/*
 * Runs a monster through its life, partly by outside calls and partly by the end of its own
 * animations. Prepare queues the entrance, which UpdatePreparing plays and whose end fires
 * OnPrepared; StartLap opens the fight and AttackDamage takes hit points off. RunDeathAnim then
 * sets off the death, the fly-out and finally OnEndLap. The handlers hang on the skeleton of the
 * current look, so UpdateAvatar has to move them when the look changes.
 */
#include "game/battle/Monster.h"

#include "game/battle/Avatars.h"
#include "game/battle/Lap.h"
#include "game/battle/MonsterDeath.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"
#include "presentation/effects/BlastManager.h"
#include "presentation/effects/DropDamageManager.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"

namespace {

// Every look has these animations and bones.
constexpr std::string_view ENTRANCE = "entrance";
constexpr std::string_view IDLE = "idle";
constexpr std::string_view TAUNT = "taunt";
constexpr std::string_view HIT = "hit";
constexpr std::string_view DEATH = "death";
constexpr std::string_view FLY_OUT = "fly";
constexpr std::array<std::string_view, 4> HIT_BONES{"hitpoint1", "hitpoint2", "hitpoint3", "hitpoint4"};

constexpr int MAX_LOOPS_BEFORE_TAUNT = 3;

// The two of the four hit bones that lie in the middle along an axis.
std::array<std::string_view, 2> MiddleBones(const SkeletalAnimation& skeleton, int axis) {
    auto bones = HIT_BONES;
    // Bones at 3, -2, 1 and 0 sort to -2, 0, 1 and 3, which leaves those at 0 and 1.
    std::ranges::sort(bones, {}, [&](std::string_view bone) { return skeleton.BoneLocalPosition(bone)[axis]; });
    return {bones[1], bones[2]};
}

}  // namespace

float Monster::GetMonsterScale(ScreenType screen) const {
    const std::array sizes{monsterSize3x4, monsterSize9x16, monsterSize1x2};
    return size_t(screen) < sizes.size() ? sizes[size_t(screen)] : 1;
}

float3 Monster::AttackPosition() const {
    return state == MonsterState::FIGHTING ? GetAttachPosition() : Owner().Position() + float3(0, 0.5f, 0);
}

void Monster::UpdateAvatar(const MonsterAvatar& data) {
    // Has to happen before ChangeSkin: Skeleton() returns the current look, and afterwards the old
    // one could no longer be reached to unsubscribe.
    Skeleton().Completed -= {this, &Monster::OnAnimationEnd};
    Skeleton().EventRaised -= {this, &Monster::OnDeathEvent};

    currentAvatar = data;
    avatars->ChangeSkin(*data.avatar);

    Skeleton().Completed += {this, &Monster::OnAnimationEnd};
    Skeleton().EventRaised += {this, &Monster::OnDeathEvent};
    // Dim may have left this material filled at an earlier death.
    Skeleton().GetMaterial().SetFloat(Material::FILL_PHASE, 0);
    avatars->Owner().SetLocalScale(monsterSize);
    attackBonesX = MiddleBones(Skeleton(), 0);
    attackBonesY = MiddleBones(Skeleton(), 1);
}

void Monster::Prepare() {
    state = MonsterState::PREPARING;
    StopAllRoutines();
    entrancePending = true;
}

void Monster::UpdatePreparing() {
    // Reads and clears the flag in one step, so repeated calls play the entrance once for each
    // Prepare.
    if (!std::exchange(entrancePending, false)) return;
    avatars->Show();
    Entrance();
}

void Monster::StartLap(const Lap& lap) {
    avatars->Show();
    state = MonsterState::FIGHTING;
    monsterHp = lap.HitPoint();
    StopAllRoutines();
    entrancePending = false;
    Menu::instance->topBanner->UpdateMonsterInfor(lap);
}

void Monster::AttackDamage(double damage, bool bonusAttack, bool criticalAttack, bool attackFromMerge) {
    if (state != MonsterState::FIGHTING) return;

    // Drawn once, because GetAttachPosition is random: the number and the blast have to appear at
    // the same spot.
    const float3 attackPoint = GetAttachPosition();
    DropDamageManager::Instance()->CreateDropDamage(damage, attackPoint, criticalAttack);
    if (!attackFromMerge) BlastManager::instance->ShowAnimationBlast(attackPoint);

    // A hit of 10 on 4 hit points leaves 0, not -6. The state stays FIGHTING here; the death
    // begins only when RunDeathAnim is called.
    const bool deadly = damage >= monsterHp;
    monsterHp = deadly ? SecuredDouble(0) : monsterHp - damage;
    if (bonusAttack && !deadly) SetAnimation(HIT, false);
}

void Monster::RunDeathAnim() {
    state = MonsterState::DEATH;
    SetAnimation(DEATH, false);
    StartRoutine(Dim());
}

void Monster::EndLap() {
    Skeleton().ClearTracks();
    Interupt();
}

void Monster::Interupt() {
    // Ends a running Dim too. OnEndLap is not raised on this way out, only after a full fly-out.
    StopAllRoutines();
    avatars->Hide();
}

void Monster::Prestige() {
    state = MonsterState::PRESTIGING;
    StopAllRoutines();
}

void Monster::SetAnimation(std::string_view name, bool loop) {
    Skeleton().ClearTracks();
    Skeleton().Play(name, loop);
}

void Monster::Entrance() {
    SetAnimation(ENTRANCE, false);
}

void Monster::Idle() {
    SetAnimation(IDLE, true);
    idleAnimationCount = 0;
    // Draws 1 to 3 loops, the upper bound being excluded. With 2, OnAnimationEnd starts the taunt
    // when the second idle loop ends.
    idleTauntAnimationWait = Random::Range(1, MAX_LOOPS_BEFORE_TAUNT + 1);
}

void Monster::IdleTaunt() {
    SetAnimation(TAUNT, false);
}

void Monster::CreateMonsterDeath() {
    deathTemplate.Instantiate(&Owner()).Get<MonsterDeath>()->Init(*Skeleton().GetFigure());
}

void Monster::Awake() {
    avatars = avatarsTemplate.Instantiate(&Owner()).Get<Avatars>();
    avatars->Setup();
    monsterSize = GetMonsterScale(Menu::instance->TypeScreen());
    blastDeathSkeleton->Completed += {this, &Monster::OnBlastEnd};
}

SkeletalAnimation& Monster::Skeleton() const {
    return avatars->Current();
}

float3 Monster::GetAttachPosition() const {
    const auto between = [this](const std::array<std::string_view, 2>& bones, int axis) {
        return Random::Range(Skeleton().BonePosition(bones[0])[axis], Skeleton().BonePosition(bones[1])[axis]);
    };
    return {between(attackBonesX, 0), between(attackBonesY, 1), 0};
}

void Monster::OnAnimationEnd(std::string_view animation) {
    if (animation == IDLE) {
        if (++idleAnimationCount == idleTauntAnimationWait) IdleTaunt();
    } else if (animation == TAUNT || (animation == HIT && monsterHp > 0)) {
        // With no hit points left, the monster does not go back to idle after a hit animation.
        Idle();
    } else if (animation == DEATH) {
        SetAnimation(FLY_OUT, false);
        state = MonsterState::FLYINGOUT;
    } else if (animation == FLY_OUT) {
        // Hidden first, so that a listener that brings in the next monster from OnEndLap does not
        // have it hidden again.
        avatars->Hide();
        OnEndLap(true);
    } else if (animation == ENTRANCE) {
        // Idle goes first, or it would replace an animation that a listener of OnPrepared starts.
        Idle();
        OnPrepared();
    }
}

void Monster::OnDeathEvent(std::string_view event) {
    if (event != "blast") return;
    // The blast's object is switched on just for this animation; OnBlastEnd switches it off again.
    blastDeathSkeleton->Owner().SetActive(true);
    blastDeathSkeleton->Play("animation");
}

void Monster::OnBlastEnd(std::string_view) {
    blastDeathSkeleton->Owner().SetActive(false);
}

// Rounding ends the steps at 0.9, which leaves a trace of the face in the silhouette.
Routine Monster::Dim() {
    for (float phase = 0; phase <= 1; phase += 0.1f) {
        Skeleton().GetMaterial().SetFloat(Material::FILL_PHASE, phase);
        co_await NextFrame();
    }
}
