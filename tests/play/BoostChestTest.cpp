/*
 * Checks that the chest shows an icon for each permanent boost the player owns, at once when one
 * is added, and that it moves to the anchor that belongs to the camera's zoom.
 */
#include "economy/boxes/ChestController.h"
#include "foundation/storage/Settings.h"
#include "presentation/camera/CameraController.h"
#include "support/PlayTest.h"

namespace {

using BoostChestTest = PlayTest;

TEST_F(BoostChestTest, ShowsTheOwnedBoostsAndFollowsTheZoom) {
    // A 3:4 screen, which selects the targetPoint3x4 anchors.
    options.screenSize = {720, 960};
    StartWithBoard({"# # 12 1 # #", "# # . . # #", "# # . . # #"}, [] { Kestrom::Settings::SetPermanentX2Gold(true); });
    const ChestController& chest = *ChestController::instance;
    game->RunFrames(2);
    EXPECT_TRUE(chest.Owner().ActiveSelf());
    for (const int boost : {0, 1, 2}) EXPECT_EQ(chest.icon[boost]->ActiveSelf(), boost == 1);
    EXPECT_EQ(chest.Owner().Position(), chest.targetPoint3x4[0]->Position());

    Kestrom::Settings::SetPermanentX2LuckyBox(true);
    EXPECT_TRUE(chest.icon[2]->ActiveSelf());

    CameraController::instance->ZoomCamera(4);
    // The camera takes time to zoom out, and the chest travels with it.
    game->Wait(2.5);
    EXPECT_NEAR(chest.Owner().Position().x, chest.targetPoint3x4[4]->Position().x, 1e-4);
}

}  // namespace
