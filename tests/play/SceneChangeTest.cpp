/*
 * Checks what can be seen and touched while the scene manager covers a change, first of the
 * environment and then of the whole scene after a prestige. Both tests follow the manager's status
 * as game time runs.
 */
#include "game/battle/EnvironmentContainer.h"
#include "game/startup/ChangeSceneManager.h"
#include "platform/animation/SkeletalAnimation.h"
#include "support/FightTest.h"

namespace {

using SceneChangeTest = FightTest;

ChangeSceneStatus Status() {
    return ChangeSceneManager::instance->Status();
}

TEST_F(SceneChangeTest, TheEnvironmentChangesBehindASplashScreen) {
    StartAt(5, BOSS_LAP);
    EnvironmentContainer& environment = *GetArena().environmentContainer;
    const auto shown = [&] { return environment.background->Get<SkeletalAnimation>()->GetFigure()->Name(); };
    EXPECT_EQ(environment.Index(), 0);

    bool done = false;
    environment.ChangeEnvironment([&done] { done = true; });
    // At 0.9 seconds the splash still hides the old figure. At 1.2 the new one is in place, but
    // the callback has not run; by 1.8 it has, and the buttons can be reached again.
    game->Wait(0.9);
    EXPECT_EQ(Status(), ChangeSceneStatus::Environment);
    EXPECT_EQ(shown(), "arena");
    EXPECT_FALSE(Reachable("TopBanner.FightBoss"));

    game->Wait(0.3);
    EXPECT_EQ(Status(), ChangeSceneStatus::Idle);
    EXPECT_EQ(shown(), "arena:desert");
    EXPECT_FALSE(done);

    game->Wait(0.6);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Scene::FindNamed("Splash screen"));
    EXPECT_TRUE(Reachable("TopBanner.FightBoss"));
}

TEST_F(SceneChangeTest, ThePrestigeEffectOutlivesTheSceneThatItReloads) {
    Start();
    // The reference turns false once the old arena is destroyed, which is how the test sees the
    // reload happen.
    const Ref<Arena> oldArena = Arena::current;
    const Ref<ChangeSceneManager> manager = ChangeSceneManager::instance;

    manager->Prestige(5);
    ASSERT_TRUE(RunUntil([&] { return !oldArena; }, 2));
    EXPECT_TRUE(log.Has("5--------"));
    EXPECT_EQ(Status(), ChangeSceneStatus::Prestige);

    ASSERT_TRUE(RunUntil([] { return Status() == ChangeSceneStatus::Idle; }, 2));
    // The reloaded scene must not bring a second manager, and the first must still be the one in
    // use.
    EXPECT_THAT(Scene::FindAll<ChangeSceneManager>(), testing::ElementsAre(manager.Get()));
    EXPECT_FALSE(Scene::Find<ChangeSceneEffect>());
    RunUntilState(FightingState::FIGHTING);

    // The effect that covers a failed prestige must not show the last one's relics again.
    manager->FakePrestige();
    ASSERT_TRUE(RunUntil([] { return Status() == ChangeSceneStatus::Idle; }, 4));
    EXPECT_TRUE(log.Has("0--------"));
}

}  // namespace
