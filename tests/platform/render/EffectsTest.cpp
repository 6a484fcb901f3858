/*
 * Runs a particle burst and a trail through simulated time and checks when their particles and
 * points come and go.
 */
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

using RenderEffectsTest = EngineTest;

TEST_F(RenderEffectsTest, ABurstWaitsLivesAndLeavesTheGamesLuckAlone) {
    Random::Seed(7);
    ParticleEmitter& emitter = Spawn<ParticleEmitter>();
    emitter.startDelay = 0.5f;
    emitter.lifetime = 1;
    emitter.Play();
    RunSeconds(0.4);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    RunSeconds(1);
    // 1.4 seconds in, the burst is past its delay of 0.5 and short of its end at 1.5.
    EXPECT_EQ(emitter.ParticleCount(), emitter.burst);
    RunSeconds(0.2);
    EXPECT_FALSE(emitter.IsPlaying());
    // The emitter must not draw from Random, or this would no longer be the seed's first value.
    EXPECT_EQ(Random::Bits(), RandomStream(7).Bits());
}

TEST_F(RenderEffectsTest, ATrailFollowsItsObjectAndRunsOut) {
    TrailRenderer& trail = Spawn<TrailRenderer>();
    trail.time = 0.11f;
    for (int x = 1; x <= 30; ++x) {
        trail.Owner().SetPosition({x, 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(trail.points.front().x, 30);
    EXPECT_EQ(trail.points.back().x, 24);
    RunSeconds(0.2);
    EXPECT_LE(trail.points.size(), 1u);
}

}  // namespace
