/*
 * Checks how the view and the interface adapt to the shape of the screen: which stored camera
 * rectangles an aspect selects, how far a narrow screen enlarges the view, and how pads shift an
 * element's edges.
 */
#include "platform/render/Camera.h"
#include "presentation/camera/CameraExtra.h"
#include "presentation/camera/CameraSizeManager.h"
#include "presentation/camera/Padinator.h"
#include "support/EngineTest.h"

namespace {

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, AspectsFallIntoThreeClasses) {
    auto& manager = Spawn<CameraSizeManager>();
    StoreCameraRects* const tall = manager.store1x2orLonger = Spawn<StoreCameraRects>();
    StoreCameraRects* const usual = manager.store9x16 = Spawn<StoreCameraRects>();
    StoreCameraRects* const wide = manager.store3x4or2x3 = Spawn<StoreCameraRects>();

    // The aspect is width over height. The cases lie close on both sides of the upper bound,
    // between 0.61 and 0.62.
    const std::pair<float, StoreCameraRects*> cases[] = {{0.45f, tall},  {0.5125f, usual}, {0.52f, usual},
                                                         {0.61f, usual}, {0.62f, wide},    {0.75f, wide}};
    for (const auto& [aspect, store] : cases) EXPECT_EQ(&manager.StoreFor(aspect), store) << aspect;
}

TEST_F(ScreenFittingTest, ANarrowScreenStillShowsTheReferenceWidth) {
    options.screenSize = {450, 1000};
    Restart();
    const auto& extra = Spawn<Camera>().Owner().Add<CameraExtra>();
    // The aspect is 0.45, so a width of 5.625 needs a half height of 5.625 / 0.45 / 2 = 6.25,
    // which is 1.25 above 5.
    EXPECT_FLOAT_EQ(extra.FrustumWidth(), 10 * 9 / 16.0f);
    EXPECT_FLOAT_EQ(extra.OrthographicSizeOffset(), 1.25f);
}

TEST_F(ScreenFittingTest, AcceptedPadsMoveAnElementOnce) {
    struct Case {
        float2 anchorMin, anchorMax;
        float bottomMoves, topMoves;
    };
    // Where the anchors meet vertically, both edges move by 85 - 10 = 75. Where they are
    // stretched, each pad moves its own edge.
    const Case cases[] = {{{0.5f, 0}, {0.5f, 0}, 75, 75}, {{0, 1}, {1, 1}, 75, 75}, {{0, 0}, {1, 1}, 85, -10}};
    for (const Case& c : cases) {
        auto& padinator = Spawn<Padinator>();  // whose default pad is for another device
        Object& element = padinator.Owner();
        element.SetAnchors(c.anchorMin, c.anchorMax);
        // The true negates the iOS condition. The unknown name does not keep the pad from being
        // accepted.
        padinator.pads.push_back({.bottom = 85, .conditions = {{"Android"}, {"iOS", true}, {"Unheard of"}}});
        padinator.pads.push_back({.top = 10});

        padinator.Apply();
        // Applying again must not add up, or 75 would become 150.
        padinator.ApplyNewResolution();
        EXPECT_EQ(element.OffsetMin(), float2(0, c.bottomMoves));
        EXPECT_EQ(element.OffsetMax(), float2(0, c.topMoves));
        padinator.Restore();
        EXPECT_EQ(element.OffsetMax(), float2(0, 0));
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("Apply 'Is Android && Not iOS && Is Unheard of'"));
}

}  // namespace
