/*
 * These tests merge two level 12 cannons into the first level 13 one and follow the popup that
 * presents it: when it may close, how its showcase stays aligned with the cannon on the board, and
 * the extra cell that opens afterwards. Events are counted through listeners to see that the board
 * and the camera react once. Further tests cover the upgrade of a mysterious card, the sharing out
 * of colours over the levels, and the reading of colours from text.
 */
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/CannonVisualAnim.h"
#include "game/board/BoardView.h"
#include "game/board/CardInfoPopup.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/board/NewTurret.h"
#include "game/board/NewTurretPopup.h"
#include "game/startup/Constants.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoOffer.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

// The merge always happens at row 0, column 3, and the checks of the showcase rely on that cell.
class NewTurretTest : public PlayTest {
protected:
    // On a board of twelve cells, which the next one outgrows.
    void MergeANewCannon() {
        // An earlier run has seen it, so there is no offer to share it.
        StartWithBoard({"# . 12 12 . #", "# . . . . #", "# . . . . #"},
                       [] { PreslessData::Instance().SetTopCard(13); });
        game->Wait(1);
        game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
        ASSERT_TRUE(IsOpen());
    }

    // The listener holds a reference to the counter, which must therefore outlive the posting of
    // events. The fields below do; a local of a helper would not.
    void Count(std::string_view event, int& posts) {
        EventDispatcher::Instance().AddListener(event, [&posts] { ++posts; });
    }

    static bool IsOpen() { return HUD1::instance->newTurretPopup->Owner().ActiveSelf(); }
    static int OpenCells() { return int(Board::Instance().UnlockedCells().size()); }

    // Takes a point of the showcase's art, 100 units right of its origin, through the interface
    // into the world of the main camera. It must land one world unit right of the cell's centre,
    // so both position and scale have to match, not the position alone.
    static void ExpectShowcaseOverCannon() {
        const Object& cell = BoardView::instance->GetCellView(Board::Instance().At(0, 3))->Owner();
        const SkeletalAnimation& showcase = HUD1::instance->newTurretPopup->newTurret->turret->Anim();
        const float3 artPoint = CameraExchange::Instance()->UIToMain({showcase.ArtToWorld().Point({100, 0}), 0});
        EXPECT_NEAR(artPoint.x, cell.Position().x + 1, 0.001);
        EXPECT_NEAR(artPoint.y, cell.Position().y, 0.001);
    }

    int newCards = 0;
    int zoomFrames = 0;
    int zooms = 0;
};

TEST_F(NewTurretTest, ClosesOnlyAfterItsDelayAndThenTheBoardGrowsAndTheCameraZooms) {
    MergeANewCannon();
    Count(EventName::HAVE_NEW_CARD, newCards);
    Count(EventName::ZOOMING_CAMERA, zoomFrames);
    Count(EventName::COMPLETED_ZOOM_CAMERA, zooms);

    // The popup is up but its delay has not passed, so neither Back nor the close button may work,
    // and the cell must not open early.
    game->Wait(0.7);
    EXPECT_TRUE(ShowsText("Royal Bugle"));
    game->Back();
    game->Tap(Driver::Ui("NewTurretPopup.Close"));
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(OpenCells(), 12);

    // Now 1.2 seconds after the merge, past the delay.
    game->Wait(0.5);
    TapUi("NewTurretPopup.Close");
    game->Wait(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(OpenCells(), 13);
    EXPECT_EQ(newCards, 1);
    EXPECT_EQ(CameraController::instance->CurrentChangeIndex(), 1);
    // The event is posted once a frame during the zoom; one frame more or less is allowed.
    EXPECT_NEAR(zoomFrames, 66, 1);

    // A fourteenth cell still fits the view reached with the thirteenth, so the number of
    // completed zooms stays at one.
    Board::Instance().Expand();
    game->Wait(2);
    EXPECT_EQ(zooms, 1);
}

TEST_F(NewTurretTest, TheShowcaseStaysOverTheCannonAndFiresWithIt) {
    MergeANewCannon();
    ExpectShowcaseOverCannon();
    // The zoom moves the cannon on the screen, so the showcase has to be placed anew to stay over
    // it.
    CameraController::instance->ZoomCamera(4);
    game->Wait(0.5);
    ExpectShowcaseOverCannon();
    EXPECT_TRUE(RunUntil([] { return HUD1::instance->newTurretPopup->newTurret->turret->Anim().IsPlaying(); }, 10));
}

TEST_F(NewTurretTest, TheEarnedCellOpensHoweverThePopupGoes) {
    // The popup is pushed out by an automatic merge, replaced by a notification, or covered by
    // one. In the last case the first Back closes the notification and the second the popup.
    const Action ways[] = {
        [] { Game::instance->AutoMerge(); },
        [] { HUD1::instance->ShowNotification("Other", "news", true); },
        [this] {
            HUD1::instance->ShowNotification("Other", "news", false);
            game->Back();
            game->Back();
        },
    };
    for (const Action& way : ways) {
        // A fresh board of twelve cells for each way, so that 13 always means exactly one new
        // cell.
        MergeANewCannon();
        way();
        game->Wait(1.1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(OpenCells(), 13);
    }
}

TEST_F(NewTurretTest, AMysteriousCardIsUpgradedForAVideoAndCollected) {
    StartWithBoard({"# # 2m 7 # #", "# # . . # #", "# # . . # #"});
    game->Wait(2);
    HUD1::instance->ShowPopupSpecialCard(Board::Instance().At(0, 2).card);

    // The second video finds the card at its limit, four levels under the best.
    for (int video = 0; video < 2; ++video) {
        // Both are needed: a video has to be loaded, and the button must be free again after the
        // previous one.
        ASSERT_TRUE(RunUntil([] { return VideoOffer::Ready() && Reachable("CardInfoPopup.Upgrade"); }));
        TapUi("CardInfoPopup.Upgrade");
        WatchAd();
        EXPECT_TRUE(ShowsText("Twin Bamboo"));
    }
    TapUi("CardInfoPopup.Collect");
    // The best cannon is 7, so the limit is 7 - 4 = 3. The first video lifts the card from 2 to 3
    // and the second leaves it there.
    EXPECT_EQ(BoardRows()[0], "# # 3 7 # #");

    HUD1::instance->ShowNewCardPopup(Board::Instance().At(0, 2).card);
    game->Wait(0.5);
    EXPECT_TRUE(ShowsText("Level: 3"));
    EXPECT_TRUE(ShowsText("Damage: 27"));
}

using NewTurretColorTest = EngineTest;

// Three properties hold for each number of colours: a higher level never goes back to an earlier
// colour, the highest level has the last colour, and no colour has over one level more than
// another. Ten levels over four colours would make groups of two and three.
TEST_F(NewTurretColorTest, TheLevelsAreSharedOutInOrderOverAnyNumberOfColours) {
    NewTurret& showcase = Spawn<NewTurret>();
    showcase.name = Spawn<Text>();
    for (const int count : {1, 4, 6, 7}) {
        showcase.turretColors.clear();
        // Each colour is different, so the colour found on the text leads back to one index.
        for (int i = 0; i < count; ++i) showcase.turretColors.push_back(Color::Hex(0x010101 * (i + 1)));
        std::vector<int> colourOfLevel;
        std::vector<int> levelsOfColour(count);
        for (int level = 1; level <= Constants::MAX_CARD_LEVEL; ++level) {
            showcase.SetTurretColor(level);
            // A colour that is not in the list gives an index equal to the count, which the
            // assertion below catches before it is used as an index.
            const int colour =
                int(std::ranges::find(showcase.turretColors, showcase.name->color) - showcase.turretColors.begin());
            ASSERT_LT(colour, count) << level;
            colourOfLevel.push_back(colour);
            ++levelsOfColour[colour];
        }
        EXPECT_TRUE(std::ranges::is_sorted(colourOfLevel)) << count;
        EXPECT_EQ(colourOfLevel.back(), count - 1) << count;
        EXPECT_LE(std::ranges::max(levelsOfColour) - std::ranges::min(levelsOfColour), 1) << count;
    }
}

TEST(CardInfoPopupTest, ReadsHexColors) {
    EXPECT_EQ(CardInfoPopup::hexToColor("#FF8000"), Color::Hex(0xff8000));
    // With eight digits the last two are the opacity: 80 is 128 of 255, about a half. Either
    // prefix is accepted.
    EXPECT_EQ(CardInfoPopup::hexToColor("0x00000080"), Color::Hex(0, 128 / 255.0f));
}

}  // namespace
