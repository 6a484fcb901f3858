/*
 * Exercises the small helpers for motion, random draws, masks, JSON replies, curves, cameras, UI
 * and singletons. The tests share no state of their own: each sets up what it needs on the engine
 * fixture. Random helpers are drawn from many times and the set of outcomes is compared, so the
 * checks do not depend on a seed. Helpers driven by coroutines need an Executor in the scene and
 * frames to run.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "foundation/util/AlphaExtensions.h"
#include "foundation/util/Bezier.h"
#include "foundation/util/CameraExtension.h"
#include "foundation/util/CoroutineUtils.h"
#include "foundation/util/Executor.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/LayerMaskUtil.h"
#include "foundation/util/MathUtils.h"
#include "foundation/util/NetworkUtil.h"
#include "foundation/util/RectTransformUtil.h"
#include "foundation/util/SequenceRandom.h"
#include "foundation/util/Singletons.h"
#include "foundation/util/WeightsRandom.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, AMoveFollowsItsClockAndEndsExactlyOnTheTarget) {
    Spawn<Executor>();
    Object& card = Scene::Create("card");
    bool delayed = false;
    // With the time scale at zero the move must stand still, while the delay, whose last argument
    // is true, must still fire on unscaled time.
    Time::SetScale(0);
    Executor::Start(CoroutineUtils::Sequence(CoroutineUtils::Move(card, {1, 0, 0}, {0.3f, 7, 0}, 0.5f),
                                             CoroutineUtils::Scale(card, float3(1), float3(2), 0.1f)));
    Executor::Start(CoroutineUtils::Delay(
        0.5f, [&] { delayed = true; }, true));
    RunSeconds(1);
    EXPECT_EQ(card.Position(), float3(1, 0, 0));
    EXPECT_TRUE(delayed);

    Time::SetScale(1);
    // Six frames of 0.15 s make 0.9 s, enough for the 0.5 s move and then the 0.1 s scaling. No
    // frame ends exactly on 0.5 s, so the exact comparison below holds only if the last step sets
    // the target itself instead of an interpolated value.
    for (int i = 0; i < 6; ++i) engine->Frame(0.15);
    EXPECT_EQ(card.Position(), float3(0.3f, 7, 0));
    EXPECT_EQ(card.LocalScale(), float3(2));
}

TEST_F(UtilitiesTest, DrawsWithoutRepeatsAndNeverAnIndexWithoutWeight) {
    const std::vector<int> items{1, 2, 3};
    std::set<std::vector<int>> orders;
    // Asking for 5 of 3 items yields just the 3, in random order. There are 3! = 6 orders, and 200
    // draws make missing one of them practically impossible.
    for (int i = 0; i < 200; ++i) orders.insert(MathUtils::DistinctiveRandom(items, 5));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(orders, testing::Each(UnorderedElementsAre(1, 2, 3)));
    EXPECT_THAT(MathUtils::DistinctiveRandom(items, 1, [](int n) { return n > 0; }), ElementsAre(true));
    EXPECT_EQ(MathUtils::RandomChoice(std::vector<int>()), 0);

    vek::SequenceRandom deck(2);
    // A deck of 2 deals 0 and 1 once each, then answers -1 when it is used up.
    EXPECT_THAT((std::vector{deck.RandomPop(), deck.RandomPop(), deck.RandomPop()}), UnorderedElementsAre(0, 1, -1));

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // Weight sits at indices 1 and 3 alone, so the zeros at the start, middle and end must
        // never be drawn.
        drawn.insert(vek::WeightsIntRandom({0, 1, 0, 2, 0}).Random());
        drawn.insert(vek::WeightsFloatRandom({0, 1, 0, 2, 0}).Random());
    }
    EXPECT_THAT(drawn, ElementsAre(1, 3));
    EXPECT_THROW(vek::WeightsIntRandom({0}).Random(), std::runtime_error);
}

TEST_F(UtilitiesTest, AMaskSelectsEnumValuesByBitNumberOrAsFlags) {
    enum Kind { ZERO, ONE, TWO, LAST = 31 };
    constexpr std::array ALL{ZERO, ONE, TWO, LAST};
    EXPECT_THAT(Extensions::GetEnumValues<Kind>(ALL, 0b101, false), ElementsAre(ZERO, TWO));
    // Without flags, the enum value is a bit number: 0b101 picks 0 and 2. With flags, the value
    // itself is tested against the mask and one shared bit is enough: 31 & 5 is 5, so LAST counts,
    // while ZERO can never match.
    EXPECT_THAT(Extensions::GetEnumValues<Kind>(ALL, 0b101, true), ElementsAre(ONE, LAST));
    // Bit 40 still selects 31. That is what a 32-bit 1 << 31 gives when widened to 64 bits,
    // because its sign fills the upper half.
    EXPECT_THAT(Extensions::GetEnumValues<Kind>(ALL, int64_t(1) << 40, false), ElementsAre(LAST));
}

TEST_F(UtilitiesTest, OnlyAJsonObjectCountsAsAJsonResponse) {
    EXPECT_EQ(Extensions::GetJsonResponse({.body = R"({"gems": 3})"})->at("gems"), 3);
    EXPECT_FALSE(Extensions::GetJsonResponse({.body = "[1]"}));
    EXPECT_FALSE(Extensions::GetJsonResponse({}));
    // Valid JSON of the wrong kind and an empty body are refused silently; the log gets an entry
    // just for text that does not parse.
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(Extensions::GetJsonResponse({.body = "{"}));
    EXPECT_TRUE(log.Has("parse error"));
}

TEST_F(UtilitiesTest, TheCurvesTangentIsAThirdOfItsSlope) {
    const auto point = [](float t) {
        return Bezier::CalculateCubicBezierPoint(t, {}, {0, 4, 0}, {4, 8, 0}, {8, 0, 0});
    };
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8, so x = 12/8 + 8/8 = 2.5 and y = 12/8 + 24/8 =
    // 4.5.
    EXPECT_EQ(point(0.5f), float3(2.5f, 4.5f, 0));
    const float3 tangent = Bezier::Differentiate(0.25f, {}, {0, 4, 0}, {4, 8, 0}, {8, 0, 0});
    // Compares against a central difference over 0.02. Callers who want the true slope have to
    // multiply the result of Differentiate by 3.
    EXPECT_LT(glm::distance((point(0.26f) - point(0.24f)) / 0.02f, 3.0f * tangent), 0.01f);
}

TEST_F(UtilitiesTest, TheCameraFitsTheTighterSide) {
    Camera& camera = Spawn<Camera>();
    vek::CameraExtension::MatchObjectBySize(camera, 450, 100, 0.5f, 1);
    // The figures fit 100 pixels per unit and a 9:16 view: 4.5 units over a share of 0.5 is 9
    // wide, half of that is 4.5, and 4.5 / 0.5625 = 8. In the second call height decides: 6 / 0.5
    // / 2 = 6.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 8);
    vek::CameraExtension::MatchObjectBySize(camera, 100, 600, 1, 0.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
}

TEST_F(UtilitiesTest, SceneConveniencesStretchFadeAndMask) {
    Object& parent = Scene::Create("parent");
    parent.SetSize({200, 100});
    Object& cover = vek::RectTransformUtil::CreateFullUIObject("cover", parent);
    EXPECT_EQ(cover.WorldRect(), parent.WorldRect());

    Image& image = cover.Add<Image>(Color{1, 0, 0});
    vek::ImageExtension::SetFade(image, 0.5f);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));

    // Layer 35 lands on 35 - 32 = 3.
    EXPECT_TRUE(vek::LayerMaskUtil::ContainLayer(vek::LayerMaskUtil::AddLayer(0, 35), 3));
    EXPECT_EQ(vek::SingleLayer::From(32).LayerIndex(), 0);
    // The answer depends on the machine running the test, so just the absence of an exception is
    // checked.
    EXPECT_NO_THROW(vek::NetworkUtil::HasNetworkConnection());
}

TEST_F(UtilitiesTest, ASingletonComponentOutlivesReloadsAndItsRivals) {
    struct Only : vek::MonoSingleton<Only> {};
    const Ref<Only> first = Only::Instance();
    // The scene's builder spawns a rival; after the reload and a few frames, the instance created
    // first must be the one left.
    engine->LoadScene([this] { Spawn<Only>(); });
    Scene::Reload();
    RunFrames(3);
    EXPECT_THAT(Scene::FindAll<Only>(), ElementsAre(first.Get()));
}

}  // namespace
