/*
 * Checks the global PoolingMaster and the pools that belong to a scene. Both hand out copies of a
 * template and take them back inactive for reuse. The built counter rises when a copy is made, not
 * when one is reused, and comparing addresses shows which copy was handed out.
 */
#include "foundation/util/CLog.h"
#include "foundation/util/pooling/DespawnTimer.h"
#include "foundation/util/pooling/ObjectPoolManager.h"
#include "foundation/util/pooling/Pool.h"
#include "foundation/util/pooling/PoolingMasterLoader.h"
#include "support/EngineTest.h"

namespace {

using namespace vek::pooling;

class PoolingTest : public EngineTest {
protected:
    // The pooling messages go through CLog, which would otherwise be silent.
    PoolingTest() { vek::CLog::SetEnabledDeviceLog(true); }

    int built = 0;
    const Template spark{"spark", [this](Object&) { ++built; }};
};

TEST_F(PoolingTest, HandsOutTheOldestIdleCopyAndNeverOneTwice) {
    Object& parent = Scene::Create("parent");
    Object& first = PoolingMaster::Spawn(spark);
    Object& second = PoolingMaster::Spawn(spark);
    // The repeated return must be ignored. Were second queued twice, both spawns below would hand
    // it out.
    for (Object* copy : {&second, &second, &first}) PoolingMaster::Despawn(*copy);
    EXPECT_FALSE(second.ActiveSelf());

    EXPECT_EQ(&PoolingMaster::Spawn(spark, &parent), &second);
    EXPECT_EQ(&PoolingMaster::Spawn(spark, &parent), &first);
    EXPECT_TRUE(first.ActiveInScene());
    EXPECT_EQ(first.Parent(), &parent);
}

TEST_F(PoolingTest, DestroysWhatItHasNoRoomForOrDidNotMake) {
    PoolingMaster::AddProfile(spark, PrefabProfile::Build(spark).SetPoolSize(1));
    // Ref turns empty once its object is destroyed, so it can be tested safely afterwards.
    const Ref<Object> kept = PoolingMaster::Spawn(spark), extra = PoolingMaster::Spawn(spark);
    const Ref<Object> foreign = Scene::Create("foreign");
    // Fills the single place, so the next return is destroyed.
    PoolingMaster::Despawn(*kept);
    PoolingMaster::Despawn(*extra);
    PoolingMaster::Despawn(*foreign, 0.1f);
    RunSeconds(0.2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(extra);
    EXPECT_FALSE(foreign);
    EXPECT_TRUE(log.Has("VEK>PoolingMaster>Destroyed gameobject foreign because of missing original prefab"));
}

TEST_F(PoolingTest, ATimedDespawnCountsFromTheLatestSpawn) {
    const Template timed = spark.With([](Object& copy) { copy.Add<DespawnTimer>(); });
    Object& copy = PoolingMaster::Spawn(timed);
    RunSeconds(0.6);
    PoolingMaster::Despawn(copy);
    // Reuses the same copy, so the reference stays good. It is active 1.2 seconds after the first
    // spawn and gone 1.2 seconds after this one.
    PoolingMaster::Spawn(timed);
    RunSeconds(0.6);
    EXPECT_TRUE(copy.ActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(PoolingTest, PreloadedCopiesAreFoundByNameAndSurviveAReload) {
    engine->LoadScene(
        [this] { Spawn<PoolingMasterLoader>().setting = {{{.name = "sparks", .Prefab = spark, .PreloadQty = 2}}}; });
    const Ref<Object> out = PoolingMaster::Spawn("sparks");
    Scene::Reload();
    RunFrames(2);
    // The copy in use went with its scene, while an idle one survived. The loader runs again on
    // the reload, yet built stays at 2.
    EXPECT_FALSE(out);
    EXPECT_TRUE(PoolingMaster::Spawn("sparks")->ActiveInScene());
    EXPECT_EQ(built, 2);

    EXPECT_EQ(PoolingMaster::Spawn("smoke"), nullptr);
    EXPECT_TRUE(log.Has("Could not found profile by smoke"));
}

TEST_F(PoolingTest, AScenePoolReusesItsCopiesAtTheNewPlace) {
    engine->LoadScene([this] {
        Scene::Create("SoundItem").Add<Pool>().poolOptions.emplace_back(spark);
        Spawn<ObjectPoolManager>();
    });
    Pool& pool = *ObjectPoolManager::Instance()->Find("SoundItem");
    Object& first = *pool.Spawn(spark);
    pool.Spawn(spark);
    pool.DeSpawn(first);
    // The second return is only logged; the copy is not made idle twice.
    pool.DeSpawn(first);
    EXPECT_TRUE(log.Has("not exist in active list!"));

    EXPECT_EQ(pool.Spawn(spark, {1, 2, 0}), &first);
    EXPECT_EQ(first.Position(), float3(1, 2, 0));
    EXPECT_TRUE(first.ActiveInScene());
    EXPECT_EQ(built, 2);
    // An empty template gives null, not an empty object.
    EXPECT_EQ(pool.Spawn(Template()), nullptr);
}

}  // namespace
