/*
 * Checks the easing curves, the clips that drive bound channels and events, and the tweens that
 * move or scale an object. Clips and tweens advance with the engine's frames through RunSeconds,
 * and their callbacks may start the next motion from inside.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "support/EngineTest.h"

namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, EasesHaveNoJumps) {
    for (int ease = int(Ease::InSine); ease <= int(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // A thousandth of the time may move the value by at most 0.02, which rules out a gap
            // where two pieces of a curve meet.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02) << ease << " " << i;
        }
    }
    EXPECT_EQ(EaseNamed("outBounce"), Ease::OutBounce);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(MotionTest, AClipSetsItsChannelsBeforeEachEventAndCanBeTakenOver) {
    Assets::Substitute("clips/fade", R"({
      "in": {"duration": 0.5, "channels": {"scale": [[0, 0.5], [0.5, 1]]}, "events": [[0.5, "done"]]},
      "out": {"duration": 0.5, "channels": {"scale": [[0, 1], [0.5, 0]], "unbound": [[0, 1]]}}})");
    ClipPlayer& player = Spawn<ClipPlayer>("fade");
    float scale = -1;
    std::vector<float> scalesWhenDone;
    player.BindChannel("scale", [&](float value) { scale = value; });
    player.BindEvent("done", [&] {
        scalesWhenDone.push_back(scale);
        player.Play("out");
    });

    player.Play("in");
    EXPECT_EQ(scale, 0.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(scale, 0.75f, 1e-4);
    // Playing the running clip again starts it over, yet "done" must be heard once.
    player.Play("in");
    RunSeconds(2);
    EXPECT_THAT(scalesWhenDone, testing::ElementsAre(1));
    EXPECT_EQ(scale, 0);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(MotionTest, TweensArriveExactlyAndOnlyTheLatestOfAKindCallsBack) {
    Object& object = Scene::Create("Panel");
    std::string calls;
    Tween::Move(object, {9, 9, 0}, 0.2f, [&] { calls += "replaced "; });
    Tween::Move(object, {4, 0, 0}, 0.2f, [&] {
        calls += "moved ";
        Tween::Move(object, {0.3f, 0.7f, 0}, 0.2f, [&] { calls += "again"; });
    });
    Tween::Scale(object, float3(2), 0.3f, [&] { calls += "scaled "; });
    RunSeconds(0.1);
    // Halfway in time the object has covered three quarters of the way, so the default ease starts
    // fast; a linear one would give 2.
    EXPECT_NEAR(object.Position().x, 3, 1e-3);
    RunSeconds(1);
    // The moves end at 0.2 and 0.4 seconds and the scaling at 0.3, which gives this order.
    EXPECT_EQ(calls, "moved scaled again");
    EXPECT_EQ(object.Position(), float3(0.3f, 0.7f, 0));
    EXPECT_EQ(object.LocalScale(), float3(2));
}

}  // namespace
