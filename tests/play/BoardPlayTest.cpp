/*
 * Plays the board in depth: merges, swipes, auto-merge, the power-up, prestige and restarts. The
 * tests deal a board, act through the pointer or directly on Game, let game time pass and compare
 * the rows. One helper plays whole games by picking the next sensible move from the state of the
 * board. After each test the fixture compares the views with the board, so a test also fails when
 * its rows are right but a view was left behind.
 */
#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/CannonFireAnim.h"
#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/startup/Globals.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"
#include "support/PlayTest.h"

using testing::ElementsAre;

namespace {

Board::Cell& At(int row, int column) {
    return Board::Instance().At(row, column);
}

CellView& ViewAt(int row, int column) {
    return *BoardView::instance->GetCellView(At(row, column));
}

float2 PointOf(const Board::Cell* cell) {
    return Driver::Cell(cell->row, cell->column);
}

auto& AutoPower() {
    return PowerUpManager::Instance()->AutoMergePowerUp();
}

// Grass hides a cell that the player has not gained yet.
bool IsCovered(int row, int column) {
    return ViewAt(row, column).grass->Owner().ActiveSelf();
}

class BoardPlayTest : public PlayTest {
protected:
    void TearDown() override {
        // Goes cell by cell: a cell with a card needs a view of that very card, and a cell without
        // one needs no view. The count at the end finds views that belong to no cell.
        for (const Board::Cell& cell : Board::Instance().Cells()) {
            const CardView* const view = ViewAt(cell.row, cell.column).cardView;
            EXPECT_EQ(view ? view->card : nullptr, cell.card) << cell.row << ' ' << cell.column;
        }
        EXPECT_EQ(BoardView::instance->GetAllCard().size(), Board::Instance().Cards().size());
    }

    // As a player would: opens a box, merges a pair or asks for a card, and closes whatever popup that brings.
    void PlayAMove() {
        const std::vector<Board::Cell*> held = Board::Instance().HadCardCells();
        const auto closed = std::ranges::find_if(held, [](const auto* cell) { return !cell->card->IsRevealed(); });
        // The order matters. A popup lies over the board, so it goes first. Closed cards come
        // before pairs, since they cannot merge until they are opened.
        if (!GameReport::State()["popups"].empty()) {
            game->Back();
        } else if (closed != held.end()) {
            game->Tap(PointOf(*closed));
        } else if (const auto pair = Game::CheckMerge(Board::Instance().Cells())) {
            // Drags b onto a, so the merged card ends up on a's cell.
            game->Drag(PointOf(pair->b), PointOf(pair->a));
        } else {
            const auto cells = Board::Instance().Cells();
            // The empty flag tells of gold boxes, not of cards: a cell with a card still counts as
            // empty here, so this finds a box that waits to be opened.
            const auto box = std::ranges::find(cells, false, &Board::Cell::empty);
            // With no box, a tap on a cell that is open from the start asks the generator for a
            // card.
            game->Tap(box != cells.end() ? PointOf(&*box) : Driver::Cell(0, 2));
        }
        game->Wait(0.3);
    }
};

TEST_F(BoardPlayTest, AFreshGameIsPlayedThroughMergesToANewCell) {
    tutorialWanted = true;
    Start();
    game->Wait(2);
    TapUi("Tutorial.OnCloseButtonClicked");
    EXPECT_EQ(Board::Instance().Cards().size(), 3u);
    EXPECT_TRUE(Board::Instance().ActiveCards().empty());
    EXPECT_FALSE(IsCovered(0, 2));

    // The cap ends the loop if the game gets stuck. At 0.3 seconds a move, 600 moves are about
    // three minutes of game time.
    for (int move = 0; move < 600 && Board::Instance().MaxCardLevel() < 5; ++move) PlayAMove();
    ASSERT_EQ(PreslessData::Instance().TopCard(), 5) << testing::PrintToString(BoardRows());
    EXPECT_THAT(GameReport::State()["popups"], ElementsAre("NewTurretPopup"));
    EXPECT_TRUE(At(0, 1).locked) << "until the popup closes";

    // The first of these moves closes the popup by going back, and the new cell may then open.
    for (int move = 0; move < 20 && At(0, 1).locked; ++move) PlayAMove();
    game->Wait(1);
    EXPECT_FALSE(IsCovered(0, 1));
    EXPECT_TRUE(IsCovered(1, 1));

    Restart();
    EXPECT_FALSE(IsCovered(0, 1));
    EXPECT_THAT(GameReport::State()["popups"], testing::IsEmpty()) << "the tutorial is shown once";
}

TEST_F(BoardPlayTest, TheSameSeedGivesTheSameGame) {
    // Copied before the first start, so that the second run begins from the same options, seed
    // included.
    const EngineOptions first = options;
    const auto play = [&] {
        Start();
        for (int move = 0; move < 80; ++move) PlayAMove();
        return GameReport::State().dump();
    };
    const std::string once = play();

    Kill();
    options = first;
    // A folder of its own, or the second run would load what the first one saved.
    options.dataDir = folder.Path() / "again";
    EXPECT_EQ(play(), once);
}

TEST_F(BoardPlayTest, EverythingOnTheBoardIsBackAfterARestart) {
    StartWithBoard({"# 2 2 3m # #", "# # G 2s # #", "# # 4v P # #"});
    // Merges the two 2s, so that the restart has to bring back a changed board and not just the
    // one dealt.
    game->Drag(Driver::Cell(0, 1), Driver::Cell(0, 2));
    Restart();
    EXPECT_THAT(BoardRows(), ElementsAre("# . 3 3m # #", "# # G 2s # #", "# # 4v P # #"));
    EXPECT_FALSE(At(1, 2).empty);
    EXPECT_EQ(ViewAt(0, 3).cardView->box->GetFigure()->Name(), "box:mysterious");
}

TEST_F(BoardPlayTest, ASwipeMergesInChainsOrSwapsItsEnds) {
    // From the same board each time: 2 and 2 make 3, which meets the 3 and makes 4; 3 and 9 differ
    // and swap; a path across a closed card still carries the 2 to the free end; a closed or a
    // locked end changes nothing.
    const struct {
        std::vector<std::pair<int, int>> path;
        std::vector<std::string> after;
    } cases[] = {
        {{{0, 2}, {0, 3}, {1, 3}}, {"# # . . # #", "# # 2c 4 # #", "# # . 9 # #"}},
        {{{1, 3}, {2, 3}}, {"# # 2 2 # #", "# # 2c 9 # #", "# # . 3 # #"}},
        {{{0, 2}, {1, 2}, {2, 2}}, {"# # . 2 # #", "# # 2c 3 # #", "# # 2 9 # #"}},
        {{{0, 2}, {1, 2}}, {"# # 2 2 # #", "# # 2c 3 # #", "# # . 9 # #"}},
        {{{0, 2}, {0, 1}}, {"# # 2 2 # #", "# # 2c 3 # #", "# # . 9 # #"}},
    };
    for (const auto& [path, after] : cases) {
        StartWithBoard({"# # 2 2 # #", "# # 2c 3 # #", "# # . 9 # #"});
        std::vector<float2> line;
        for (const auto& [row, column] : path) line.push_back(ViewAt(row, column).Owner().Position());
        Game::instance->MergeCellWithLine(line);
        EXPECT_EQ(BoardRows(), after);
    }
}

TEST_F(BoardPlayTest, CardsInFlightAreLeftAloneAndComeBackWhenTheirMergeIsRefused) {
    StartWithBoard({"# # 2 2 # #", "# # . . # #", "# # . 9 # #"});
    // Slows the flight down, so that there is time to interfere before the card lands.
    Game::instance->moveCardToMergeDuration = 0.5f;
    Game::instance->MergeCells(std::array{&At(0, 2), &At(0, 3)});
    // Ignored, since the target is waiting for a card. Otherwise the next access to this cell's
    // card would find none.
    Game::instance->SwapCell(At(0, 3), At(1, 3));
    game->Wait(0.2);
    // Turns the target into a 3 while a 2 is on its way. On landing, after 0.5 seconds, the levels
    // no longer match and the 2 must return to its cell.
    At(0, 3).card->Upgrade();
    game->Wait(0.5);

    EXPECT_EQ(BoardRows().front(), "# # 2 3 # #");
    EXPECT_FALSE(At(0, 2).waiting || At(0, 3).waiting);
    EXPECT_EQ(ViewAt(0, 2).cardView->Owner().LocalPosition(), float3(0));
}

TEST_F(BoardPlayTest, ALuckyMergeHidesItsCardUntilTheEffectEnds) {
    StartWithBoard({"# # 1 1 # #", "# # . . # #", "# # . 20 # #"});
    game->Press(Driver::Cell(0, 2));
    game->Move(Driver::Cell(0, 3));
    // Looks for a seed whose first draw is at most 0.01, low enough for a lucky merge.
    uint64_t luckySeed = 1;
    while (RandomStream(luckySeed).Range(0.0f, 1.0f) > 0.01f) ++luckySeed;
    // Seeded after the press and the move, so that the frames they take cannot use up the draw
    // meant for the merge.
    Random::Seed(luckySeed);
    game->Release();

    // A plain merge of two 1s gives 2, so 3 or more proves that it was a lucky one.
    ASSERT_GE(At(0, 3).card->Level(), 3);
    const CannonFireAnim& cannon = *ViewAt(0, 3).cardView->cannonAnim;
    EXPECT_FALSE(cannon.IsActiveSelf());
    // The card must stay put while the effect plays over its cell.
    Game::instance->SwapCell(At(0, 3), At(1, 3));
    EXPECT_FALSE(At(1, 3).card);

    ASSERT_TRUE(RunUntil([&] { return cannon.IsActiveSelf(); }, 4));
    EXPECT_FALSE(At(0, 3).showingLuckyMerge);
    EXPECT_TRUE(RunUntil([&] { return cannon.Owner().Get<SkeletalAnimation>()->IsPlaying(); }, 10));
}

TEST_F(BoardPlayTest, AutoMergeOpensBoxesMergesFromTheLowestPairAndGrowsTheBoard) {
    StartWithBoard({"# # 4 3 # #", "# # 2c 2m # #", "# # . . # #"});
    Game::instance->AutoMerge();
    // Time to open both boxes and merge the 2s, the lowest pair, into a 3.
    game->Wait(1.3);
    EXPECT_THAT(BoardRows(), ElementsAre("# # 4 3 # #", "# # 3 . # #", "# # . . # #"));
    // Two more merges: 3 and 3 make 4, then 4 and 4 make 5. The 5 opens a cell, this time with no
    // popup.
    game->Wait(3);
    EXPECT_THAT(BoardRows(), ElementsAre("# . 5 . # #", "# # . . # #", "# # . . # #"));
    EXPECT_FALSE(IsCovered(0, 1));
    EXPECT_THAT(GameReport::State()["popups"], testing::IsEmpty());

    // By now no pair is left, so auto-merge is idle. The added 5 pairs with the one on the board.
    Game::instance->AddNewCardLevel(5);
    game->Wait(1.3);
    EXPECT_EQ(Board::Instance().MaxCardLevel(), 6) << "a new card wakes it";
}

TEST_F(BoardPlayTest, ThePowerUpRunsAutoMergeAcrossARestartUntilItExpires) {
    StartWithBoard({"# # 1 1 # #", "# # . . # #", "# # . 6 # #"});
    AutoPower().Activate();
    EXPECT_TRUE(Game::instance->DoingAutoMerge());

    Restart();
    // The merge comes after the restart, without another call to start it.
    EXPECT_TRUE(RunUntil([] { return At(0, 2).card->Level() == 2; }, 3));
    EXPECT_TRUE(RunUntil([] { return !Game::instance->DoingAutoMerge(); }, AutoPower().TimeRemaining() + 1));
}

TEST_F(BoardPlayTest, AutoMergeFinishesItsStepAndNoMoreOnceItIsOff) {
    StartWithBoard({"# # 1 1 # #", "# # 3 3 # #", "# # . 6 # #"});
    // Switching on again while the first step is still under way must not queue a second one: only
    // the 1s merge, and the 3s stay.
    for (int i = 0; i < 2; ++i) {
        Game::instance->AutoMerge();
        game->Wait(0.1);
        Game::instance->StopAutoMerge();
    }
    game->Wait(4);
    EXPECT_THAT(BoardRows(), ElementsAre("# # 2 . # #", "# # 3 3 # #", "# # . 6 # #"));

    Game::instance->AutoMerge();
    Game::instance->StopAutoMerge();
    // Moves one of the two 3s away before they meet. The step has to give up and leave no card in
    // motion.
    Game::instance->SwapCell(At(1, 3), At(2, 2));
    game->Wait(2);
    EXPECT_THAT(BoardRows(), ElementsAre("# # 2 . # #", "# # 3 . # #", "# # 3 6 # #")) << "the pair was parted";
    EXPECT_FALSE(Game::instance->MovingCard());
}

TEST_F(BoardPlayTest, APrestigeHaltsAutoMergeAndTheNextSceneDealsANewBoard) {
    StartWithBoard({"# # 3 3 # #", "# # 3 3 # #", "# # . . # #"});
    Game::instance->AutoMerge();
    // Enough for one merge of the four 3s. A second would follow within the next wait if the
    // prestige did not stop it.
    game->Wait(1.2);
    Globals::DoPrestige1();
    game->Wait(3);
    EXPECT_THAT(BoardRows(), ElementsAre("# # 4 . # #", "# # 3 3 # #", "# # . . # #"));

    // This reference turns null when the old scene's Game is destroyed, which marks the change of
    // scene.
    const Ref<Game> before = Game::instance;
    Globals::Prestige();
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    game->Wait(1);
    EXPECT_EQ(Board::Instance().Cards().size(), 3u);
    EXPECT_EQ(Board::Instance().HighestCardLevel(), 1);
}

TEST_F(BoardPlayTest, ADraggedCardFindsTheNearestRevealedCardOfItsLevel) {
    StartWithBoard({"# # 2 2 # #", "# # 2c 2 # #", "# # 36 36 # #"});
    // Shifts only the card's view, as a drag does, and asks which cell it would merge with.
    const auto partnerAt = [](CellView& moving, float3 offset) {
        moving.cardView->Owner().SetLocalPosition(offset);
        return BoardView::instance->GetHightlightCellView(moving);
    };
    EXPECT_EQ(partnerAt(ViewAt(1, 3), {0, 0, 0}), nullptr);
    EXPECT_EQ(partnerAt(ViewAt(1, 3), {-1.5f, 0, 0}), nullptr);
    // Moved up a row and 0.6 to the left, the card is still nearest to the cell above its own. At
    // 0.75 the next cell takes over.
    EXPECT_EQ(partnerAt(ViewAt(1, 3), {-0.6f, 1.5f, 0}), &ViewAt(0, 3));
    EXPECT_EQ(partnerAt(ViewAt(1, 3), {-0.75f, 1.5f, 0}), &ViewAt(0, 2));
    // Right on its twin, yet a level 36 card has nothing to merge into.
    EXPECT_EQ(partnerAt(ViewAt(2, 3), {-1.5f, 0, 0}), nullptr);
}

TEST_F(BoardPlayTest, ARecallOpensPlainBoxesAndLeavesMysteriousOnes) {
    StartWithBoard({"# # 7 2c # #", "# # 3m . # #", "# # . . # #"});
    for (CardView* const view : BoardView::instance->GetAllCard()) view->ReCall(0, 0.4f);
    game->Wait(1.1);
    EXPECT_EQ(ViewAt(0, 2).cardView->reCall->SpriteIn("turret"), "cannons/iron/upright_07");
    EXPECT_TRUE(ViewAt(0, 3).cardView->reCall->IsRunning());
    EXPECT_FALSE(ViewAt(1, 2).cardView->reCall->IsRunning());
}

}  // namespace
