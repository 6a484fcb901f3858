/*
 * Checks line, ray and point queries against edge and box colliders whose positions can be worked
 * out by hand. Colliders are spawned into the scene, and a change to their owner counts in the
 * next query.
 */
#include "platform/input/BoxCollider.h"
#include "platform/input/EdgeCollider.h"
#include "platform/input/Physics.h"
#include "support/EngineTest.h"

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ALineStopsAtTheNearestColliderOfItsLayers) {
    auto& walls = Spawn<EdgeCollider>(std::vector<float2>{{-5, 5}, {-5, -5}, {5, -5}, {5, 5}});
    walls.Owner().SetLayer(3);
    auto& box = Spawn<BoxCollider>();
    box.Owner().SetPosition({0, -2, 0});
    // The box now reaches 1 up and down from y = -2, so a line from the origin meets it at y = -1,
    // and one ending at -0.9 falls short.
    box.Owner().SetLocalScale(2);

    EXPECT_EQ(Physics::LineCast({0, 0}, {0, -9})->point, float2(0, -1));
    EXPECT_EQ(Physics::LineCast({0, 0}, {0, -9}, 1 << 3)->point, float2(0, -5));
    EXPECT_EQ(Physics::LineCast({0, -2}, {0, -9})->distance, 0);
    EXPECT_FALSE(Physics::LineCast({0, 0}, {0, -0.9f}));
    EXPECT_FALSE(Physics::LineCast({0, 0}, {0, 9}));
    EXPECT_TRUE(Physics::LineCast({4.3f, -4.3f}, {5.9f, -5.9f})) << "slipped through a corner";

    const std::vector<CastHit> hits = Physics::RayCastAll({0, 0}, {0, -3}, INFINITY);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &box);
    EXPECT_EQ(hits[1].distance, 5);
}

TEST_F(PhysicsTest, APointFindsOnlyRunningBoxesThatReallyCoverIt) {
    auto& box = Spawn<BoxCollider>(float2(2));
    // A square of side 2 turned by 45 degrees reaches about 1.41 along the axes, so (1.3, 0) is
    // inside. (0.9, 0.9) lies about 1.27 out along the diagonal, where the side is only 1 away.
    box.Owner().SetRotation(45);
    EXPECT_EQ(Physics::PointCast({1.3f, 0}).size(), 1u);
    EXPECT_TRUE(Physics::PointCast({0.9f, 0.9f}).empty());

    box.SetEnabled(false);
    EXPECT_TRUE(Physics::PointCast({0, 0}).empty());

    box.SetEnabled(true);
    box.Owner().SetLocalScale(0);
    EXPECT_TRUE(Physics::PointCast({0, 0}).empty());
    EXPECT_FALSE(Physics::LineCast({3, 3}, {4, 4}));
}
