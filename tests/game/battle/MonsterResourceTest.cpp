/*
 * Checks which monster look a level gets, that the shipped looks can be animated by the fight, and
 * that swapping looks survives an unknown name. The first test replaces the resource with a small
 * one that has a gap and an overlap; the second reads the real data and so guards the assets as
 * well as the code. Avatars shows one look at a time, built from its sample object.
 */
#include <set>

#include "game/battle/Avatars.h"
#include "game/battle/MonsterResource.h"
#include "platform/animation/SkeletalAnimation.h"
#include "support/EngineTest.h"

namespace {

using MonsterResourceTest = EngineTest;
using Names = std::set<std::string>;

TEST_F(MonsterResourceTest, EachStageDrawsFromItsClass) {
    Assets::Substitute(MonsterResource::PATH, R"({
        "monsterClass1": {"minStage": 1, "maxStage": 5, "avatars": ["monster:slime", "monster:shroom"]},
        "monsterClass2": {"minStage": 10, "maxStage": 25, "avatars": ["monster:crab"]},
        "monsterClass3": {"minStage": 20, "maxStage": 30, "avatars": ["monster:yeti"]},
        "bossClass": {"minStage": 1, "maxStage": 30, "avatars": ["monster_boss:golem"]}})");

    // Level 7 falls in the gap between the first two classes and gets one fixed look. Level 20
    // lies in both 10-25 and 20-30, where the later class wins. Level 500 is past the last range
    // and stays with the last class.
    const std::pair<int, Names> cases[]{{5, {"monster:slime", "monster:shroom"}},
                                        {7, {"monster:slime"}},
                                        {10, {"monster:crab"}},
                                        {20, {"monster:yeti"}},
                                        {500, {"monster:yeti"}}};
    for (const auto& [level, expected] : cases) {
        Names seen;
        // With two evenly drawn looks, 40 draws miss one of them about twice in 10^12 runs.
        for (int i = 0; i < 40; ++i) seen.insert(MonsterResource::Instance().GetNormalEnemy(level).avatar->Name());
        EXPECT_EQ(seen, expected) << level;
    }
}

TEST_F(MonsterResourceTest, EveryShippedLookHasWhatTheFightNeeds) {
    for (const MonsterClass* monsterClass : MonsterResource::Instance().Classes()) {
        for (const MonsterAvatar& look : monsterClass->avatars) {
            const SkeletalAnimation& skeleton = Spawn<SkeletalAnimation>(look.avatar->Name());
            // Extra animations are allowed; a missing one fails the test.
            EXPECT_THAT(skeleton.AnimationNames(),
                        testing::IsSupersetOf({"entrance", "idle", "taunt", "hit", "death", "fly"}));
            for (const char* bone : {"hitpoint1", "hitpoint2", "hitpoint3", "hitpoint4"}) {
                EXPECT_TRUE(skeleton.HasBone(bone)) << look.avatar->Name();
            }
        }
    }
}

TEST_F(MonsterResourceTest, AnUnknownFigureLeavesTheLookOnShow) {
    Avatars& avatars = Spawn<Avatars>();
    avatars.SampleObj = {"Look", [](Object& object) { object.Add<SkeletalAnimation>(); }};
    avatars.Setup();
    avatars.ChangeSkin(Figure::Named("monster:slime"));
    avatars.ChangeSkin(Figure::Named("monster:crab"));
    // The figure is looked up in vain, so the look shown before has to stay and the miss is
    // logged.
    avatars.ChangeSkin(Figure::Named("pig:pink"));

    EXPECT_TRUE(log.Has("Cannot Find Animation:pig:pink"));
    EXPECT_EQ(avatars.Current().GetFigure()->Name(), "monster:crab");
    // Two successful changes must still leave a single skeleton, so the earlier look may not
    // linger among the children.
    EXPECT_EQ(avatars.Owner().GetAllInChildren<SkeletalAnimation>().size(), 1u);
}

}  // namespace
