/*
 * These tests open a lucky box, a covered card whose level can be raised by watching videos, and
 * check its level, its buttons and what ends up on the board. The box always lies at row 0, column
 * 3, beside a level 12 cannon, and the helpers read that cell and the popup's state. In the board
 * strings an "m" after the level marks a card that is still covered, so "8m" turns into "8" once
 * the popup is closed.
 */
#include "economy/boxes/LuckyBoxController.h"
#include "economy/powerups/PowerUpManager.h"
#include "game/board/Board.h"
#include "game/board/BoardView.h"
#include "game/board/Card.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "play/RewardTest.h"

namespace {

constexpr const char* UPGRADE = "LuckyBoxController.ClickedButtonUpgrade";
constexpr const char* CLOSE = "LuckyBoxController.ClickedButtonClose";

// Opening ends with the popup up: the wait after the tap lets the reveal get that far before a
// test uses its buttons.
class LuckyBoxTest : public RewardTest {
protected:
    // Beside a level 12 cannon the cap is 8.
    void Open(int level, const Action& prepare = {}) {
        Begin({"# # 12 " + std::to_string(level) + "m # #", "# # 1 2 # #", "# # 3 4 # #"}, prepare);
        game->Tap(Driver::Cell(0, 3));
        game->Wait(2);
        ASSERT_TRUE(Revealing());
    }

    static bool Revealing() { return LuckyBoxController::instance->IsShowingPopup(); }
    static int Level() { return Board::Instance().At(0, 3).card->Level(); }
};

TEST_F(LuckyBoxTest, EachVideoRaisesTheCardUpToTheCapWhereTheMaxButtonCloses) {
    Open(2);
    while (Level() < 8) {
        // A video must raise the level by at least one; the assertion ends the test otherwise,
        // which also keeps this loop from running forever.
        const int before = Level();
        TapUi(UPGRADE);
        WatchAd();
        ASSERT_GT(Level(), before);

        // Back must not close the popup while the new level is still being rolled. The wait then
        // lets the roll finish before the next round.
        game->Back();
        ASSERT_TRUE(Revealing()) << "closed in mid-reroll";
        game->Wait(2.5);
    }
    // At the cap no further video is offered, and closing is what uncovers the card.
    EXPECT_FALSE(Reachable(UPGRADE));
    EXPECT_EQ(BoardRows()[0], "# # 12 8m # #");
    TapUi(CLOSE);
    EXPECT_FALSE(Revealing());
    EXPECT_EQ(BoardRows()[0], "# # 12 8 # #");
}

TEST_F(LuckyBoxTest, MissingOrUnfinishedVideoKeepsTheLevelAndBackGivesAPlayableCard) {
    Open(4, &NoVideos);
    EXPECT_TRUE(ShowsText("Loading"));
    TapUi(UPGRADE);
    EXPECT_FALSE(Mediation::IsAdShowing());

    LetVideosLoad();
    EXPECT_FALSE(ShowsText("Loading"));
    TapUi(UPGRADE);
    SkipAd();
    EXPECT_TRUE(ShowsText(NOT_COMPLETED));
    EXPECT_FALSE(ShowsText("Lucky Box")) << "the reveal gives way to a popup";
    game->Back();
    EXPECT_TRUE(Reachable(CLOSE));

    game->Back();
    EXPECT_EQ(Popups(), Names{});
    EXPECT_EQ(BoardRows()[0], "# # 12 4 # #");
    // The card dropped on the other level 4 merges with it, which proves that it is an ordinary
    // card now.
    game->Drag(Driver::Cell(0, 3), Driver::Cell(2, 3));
    EXPECT_GT(Board::Instance().At(2, 3).card->Level(), 4);
}

TEST_F(LuckyBoxTest, AutoMergeOpensARerolledCardWithTheFigureOfItsNewLevel) {
    Open(7);
    TapUi(UPGRADE);
    WatchAd();
    game->Wait(2.5);
    PowerUpManager::Instance()->AutoMergePowerUp().Activate();
    game->Wait(1);
    EXPECT_EQ(BoardRows()[0], "# # 12 8 # #");
    // The figure on screen must follow the level too, as the card was covered when its level
    // changed from 7 to 8.
    EXPECT_EQ(BoardView::instance->GetCellView(Board::Instance().At(0, 3))->cardView->ID, 8);
}

TEST_F(LuckyBoxTest, RerolledCardIsStillClosedAfterARestart) {
    Open(7);
    TapUi(UPGRADE);
    WatchAd();
    // Restarted without closing the popup: the level gained is kept, and so is the cover.
    Restart();
    EXPECT_FALSE(Revealing());
    EXPECT_EQ(BoardRows()[0], "# # 12 8m # #");
}

}  // namespace
