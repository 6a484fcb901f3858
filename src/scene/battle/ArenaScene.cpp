/*
 * Builds the arena in two steps, since other things must be built between them. BuildArena makes
 * the landscape, the hit-point anchor and the hit effects, and returns the Arena; BuildMonster
 * later adds the monster to that same Arena. Figures that are needed again or later are handed
 * over as templates, not built at once.
 */
#include "scene/battle/ArenaScene.h"

#include "game/battle/Arena.h"
#include "game/battle/Avatars.h"
#include "game/battle/EnvironmentContainer.h"
#include "game/battle/EnvironmentResource.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterDeath.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/device/Screen.h"
#include "presentation/camera/CameraSizeManager.h"
#include "scene/Stage.h"
#include "scene/battle/HitEffects.h"
#include "scene/battle/SceneChange.h"

namespace {

// The monster, its slot and the hit effects share this offset, so change it for all of them
// together. The chest is then 1.1 + 1.4 = 2.5 above the arena's origin.
constexpr float3 MONSTER_FEET{0, 1.1f, 0};
constexpr float3 MONSTER_CHEST{0, 1.4f, 0};  // from its feet

Object& AddPoint(Object& parent, std::string name, float3 position) {
    Object& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

// The function captures its own copy of the name, so the template stays usable after the caller's
// string is gone.
Template BackgroundTemplate(const std::string& figure) {
    return {"Background", [figure](Object& object) {
                object.Add<SkeletalAnimation>(figure, "idle", true).SetSorting("Background", 1);
            }};
}

EnvironmentContainer& BuildEnvironment(Object& object) {
    EnvironmentContainer& environment = object.Add<EnvironmentContainer>();
    // The container gets the functions themselves, so it can make a template for whichever figure
    // it names.
    environment.backgroundTemplate = &BackgroundTemplate;
    environment.splashTemplate = &SplashTemplate;
    environment.backgroundAspect = 0.75f;  // the landscapes are wide enough for a tablet
    environment.slots = object.AddChild("Slots");
    environment.monsterSlot = AddPoint(object, "Monster slot", MONSTER_FEET);
    // Starts with the first landscape, so the list must hold at least one. The slots must be set
    // by now, as the background goes under them.
    environment.background =
        BackgroundTemplate(EnvironmentResource::Instance().environments[0].background).Instantiate(environment.slots);
    return environment;
}

// No figure is named here, unlike for the landscape or the blast.
void BuildLook(Object& object) {
    object.Add<SkeletalAnimation>();
}

void BuildAvatars(Object& object) {
    object.Add<Avatars>().SampleObj = {"Look", &BuildLook};
}

void BuildMonsterDeath(Object& object) {
    SkeletalAnimation& skeleton = object.Add<SkeletalAnimation>();
    object.Add<MonsterDeath>().anim = skeleton;
}

}  // namespace

Arena& BuildArena(const Stage& stage) {
    Object& object = stage.world.AddChild("Arena");
    Arena& arena = object.Add<Arena>();
    arena.environmentContainer = BuildEnvironment(object.AddChild("Environment"));
    // The aspect is width over height, so a smaller one means a longer screen, where the anchor
    // moves up from 5.8 to 6.1.
    const bool tallScreen = Screen::Aspect() < CameraSizeManager::NARROWEST_9X16;
    arena.targetHp = AddPoint(object, "Hit-point anchor", {0, tallScreen ? HIT_POINTS_Y_1X2 : HIT_POINTS_Y, 0});
    BuildHitEffects(AddPoint(object, "Hit effects", MONSTER_FEET));
    return arena;
}

void BuildMonster(Arena& arena) {
    Object& object = AddPoint(arena.Owner(), "Monster", MONSTER_FEET);
    Monster& monster = object.Add<Monster>();
    monster.avatarsTemplate = {"Avatars", &BuildAvatars};
    monster.deathTemplate = {"Dying monster", &BuildMonsterDeath};

    Object& blast = AddPoint(object, "Death blast", MONSTER_CHEST);
    // Kept inactive, so the blast is not seen while the monster lives.
    blast.SetActive(false);
    monster.blastDeathSkeleton = blast.Add<SkeletalAnimation>("death_blast");
    monster.blastDeathSkeleton->SetSortingLayer("Effects");

    // BuildArena leaves this unset, so the arena has its monster only from here on.
    arena.monster = monster;
}
