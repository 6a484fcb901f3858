/*
 * Drives the board with the pointer alone and checks which touches change it. A test deals a
 * board, presses, drags or taps cells, and compares the rows that result. The parameterised tests
 * expect the same outcome from three control styles. The others cover what happens when
 * auto-merge, a scene reload or a change of style comes between the player and the board.
 */
#include "foundation/storage/PreslessData.h"
#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/board/GameControl.h"
#include "game/startup/GameConfig.h"
#include "support/PlayTest.h"

namespace {

using Rows = std::vector<std::string>;

class BoardInputTest : public PlayTest {
protected:
    // The generator is all but stopped, so that only the player changes the board.
    void StartIn(GameControlStyle style, const Rows& rows) {
        StartWithBoard(rows, [style] {
            GameConfig::Instance().controlStyle = style;
            GameConfig::Instance().cardDuration = 1000;
        });
        game->Wait(1);
    }

    void Drag(int fromRow, int fromColumn, int toRow, int toColumn) {
        // The short wait lets the drop settle, so that the rows and positions can be read at once.
        game->Drag(Driver::Cell(fromRow, fromColumn), Driver::Cell(toRow, toColumn));
        game->Wait(0.1);
    }

    static void ExpectAllCardsSeated() {
        EXPECT_FALSE(BoardView::instance->DraggingCardView());
        for (const CardView* const view : BoardView::instance->GetAllCard()) {
            // The positions must be equal, not just near: a card that was refused has to be back
            // exactly on its cell.
            EXPECT_EQ(view->Owner().Position(),
                      BoardView::instance->GetCellView(*view->card->Cell())->Owner().Position());
        }
    }
};

class ControlStyleTest : public BoardInputTest, public testing::WithParamInterface<GameControlStyle> {};

INSTANTIATE_TEST_SUITE_P(, ControlStyleTest,
                         testing::Values(GameControlStyle::DragDrop, GameControlStyle::Swipe,
                                         GameControlStyle::DragShadow));

TEST_P(ControlStyleTest, MergesMovesAndSwaps) {
    StartIn(GetParam(), {"# # 1 1 # #", "# # 3 . # #", "# # 1c . # #"});

    // Row by row: two 1s merge to a 2 on the target, the 2 moves to a free cell, the 3 and the 2
    // trade places, and the tap opens the closed 1.
    Drag(0, 2, 0, 3);
    EXPECT_EQ(BoardRows(), (Rows{"# # . 2 # #", "# # 3 . # #", "# # 1c . # #"}));
    Drag(0, 3, 1, 3);
    EXPECT_EQ(BoardRows(), (Rows{"# # . . # #", "# # 3 2 # #", "# # 1c . # #"}));
    Drag(1, 2, 1, 3);
    game->Tap(Driver::Cell(2, 2));
    EXPECT_EQ(BoardRows(), (Rows{"# # . . # #", "# # 2 3 # #", "# # 1 . # #"}));
    ExpectAllCardsSeated();
}

TEST_P(ControlStyleTest, RefusesLockedCellsClosedCardsGoldBoxesAndTheTopLevel) {
    const Rows rows{"# # 1 1c # #", "# # P . # #", "# # 36 36 # #"};
    StartIn(GetParam(), rows);

    // In order: a locked cell, a closed card of the same level, a gold box, and the card's own
    // cell.
    for (const int2& target : {int2(0, 1), int2(0, 3), int2(1, 2), int2(0, 2)}) {
        Drag(0, 2, target.x, target.y);
        EXPECT_EQ(BoardRows(), rows) << target.x << " " << target.y;
        ExpectAllCardsSeated();
    }
    // Equal cards of level 36 do not merge, and they do not trade places either.
    Drag(2, 2, 2, 3);
    EXPECT_EQ(BoardRows(), rows);
    ExpectAllCardsSeated();
}

TEST_P(ControlStyleTest, AutoMergeCutsAMoveShortAndLocksTheBoardWhileItRuns) {
    const Rows rows{"# # 1 . # #", "# # 2 . # #", "# # . . # #"};
    StartIn(GetParam(), rows);

    game->Press(Driver::Cell(0, 2));
    game->Move(Driver::Cell(0, 3));
    // Comes in mid-drag, so the release finds no card in hand and must not complete the move to
    // the free cell.
    Game::instance->AutoMerge();
    game->Release();
    ExpectAllCardsSeated();
    // A whole new drag is refused as well while auto-merge runs. The same drag works once it has
    // stopped.
    Drag(1, 2, 1, 3);
    EXPECT_EQ(BoardRows(), rows);

    Game::instance->StopAutoMerge();
    Drag(1, 2, 1, 3);
    EXPECT_EQ(BoardRows(), (Rows{"# # 1 . # #", "# # . 2 # #", "# # . . # #"}));
}

TEST_F(BoardInputTest, TheLockEndsWithItsScene) {
    StartIn(GameControlStyle::DragDrop, {"# # 1 . # #", "# # . . # #", "# # . . # #"});
    Game::instance->AutoMerge();
    // Auto-merge is never stopped here. The reload alone has to give control back, while the cards
    // stay where they were.
    Scene::Reload();
    game->Wait(1);

    Drag(0, 2, 0, 3);
    EXPECT_EQ(BoardRows()[0], "# # . 1 # #");
}

TEST_F(BoardInputTest, ACardThatTheLastAutoMergeStepClaimsLeavesTheHand) {
    StartIn(GameControlStyle::DragDrop, {"# # 1 1 # #", "# # 3 . # #", "# # . . # #"});
    Game::instance->AutoMerge();
    // Stopping does not cancel the step that has begun, so the pair of 1s is still going to merge.
    Game::instance->StopAutoMerge();

    game->Press(Driver::Cell(0, 2));
    game->Move(Driver::Cell(2, 3));
    // Long enough for that step to end with the card still held. The merge lands on the card's old
    // cell, and the release over the free cell must place nothing there.
    game->Wait(2);
    game->Release();
    EXPECT_EQ(BoardRows(), (Rows{"# # 2 . # #", "# # 3 . # #", "# # . . # #"}));
    ExpectAllCardsSeated();
}

TEST_F(BoardInputTest, SwitchingToSwipeMergesAlongALine) {
    StartIn(GameControlStyle::DragDrop, {"# # 1 4 # #", "# # 1 . # #", "# # 2 . # #"});
    GameControl::SwitchControlStyle();

    // Passes over the middle cell: 1 and 1 make 2 there, then 2 and 2 make 3 at the end.
    Drag(0, 2, 2, 2);
    EXPECT_EQ(BoardRows(), (Rows{"# # . 4 # #", "# # . . # #", "# # 3 . # #"}));
}

TEST_F(BoardInputTest, ATouchOnTheBoardIsOneTapOnTheGenerator) {
    StartIn(GameControlStyle::DragDrop, {"# # 1 . # #", "# # . . # #", "# # . . # #"});
    const auto taps = [] { return PreslessData::Instance().TotalTaps(); };

    Drag(0, 2, 0, 3);
    EXPECT_EQ(taps(), 1);
    TapUi("TapTap.OnClick");  // which lies over the board's locked rows
    EXPECT_EQ(taps(), 2);
    game->Tap({270, 540});  // the arena
    EXPECT_EQ(taps(), 2);
}

}  // namespace
