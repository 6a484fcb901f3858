/*
 * Checks that a one-shot animation plays at the requested length, calls back and hides its object.
 */
#include "game/startup/GameConfig.h"
#include "platform/animation/SkeletalAnimation.h"
#include "presentation/effects/SpineVisualAnim.h"
#include "support/EngineTest.h"

using SpineVisualAnimTest = EngineTest;

TEST_F(SpineVisualAnimTest, StretchesItsAnimationThenCallsBackAndHides) {
    Object& object = Spawn<SkeletalAnimation>("merge_burst").Owner();  // half a second long
    auto& player = object.Add<SpineVisualAnim>();
    object.SetActive(false);

    int calls = 0;
    // The half second is stretched to 2, so nothing has ended at 1.9 and everything has by 2.1.
    player.RunAnim([&] { ++calls; }, true, 2);
    RunSeconds(1.9);
    EXPECT_TRUE(player.Anim().IsPlaying());
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object.ActiveSelf());

    object.SetActive(true);
    GameConfig::Instance().AttackDuration = 0.25f;
    player.RunAnim([&] { ++calls; });
    // At 0.3 the animation, paced to 0.25, is over, while the callback waits for 0.5.
    RunSeconds(0.3);
    EXPECT_FALSE(player.Anim().IsPlaying()) << "with no duration it keeps the pace of an attack";
    EXPECT_EQ(calls, 1) << "but calls back after its own length";
    RunSeconds(0.3);
    EXPECT_EQ(calls, 2);
}
