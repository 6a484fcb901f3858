/*
 * Checks the board's rules: which cells are open, which cards count for damage, merging, lucky
 * jumps, expansion, and loading a save. The tests act on the shared Board instance and read the
 * effects there, in Formular's total, in events and in the log. Save tests start from a stored
 * mid-game, alter its board record and restart, so the board is rebuilt from the altered data. The
 * expected damage of a revealed card is 3^(level - 1).
 */
#include <set>

#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/Formular.h"
#include "game/board/Board.h"
#include "platform/objects/Random.h"
#include "platform/serialization/RecordTable.h"
#include "support/RulesTest.h"

namespace {

using Places = std::vector<std::pair<int, int>>;

// Turns cells into row and column pairs, keeping their order, so that the tests can also check the
// sequence in which cells are listed or opened.
Places PlacesOf(const std::vector<Board::Cell*>& cells) {
    Places places;
    for (const Board::Cell* cell : cells) places.emplace_back(cell->row, cell->column);
    return places;
}

class BoardTest : public RulesTest {
protected:
    static Board::Cell& Put(int level, bool revealed = true) {
        // Takes the first free cell in board order; at() throws when none is left, so a test
        // cannot go on with a full board.
        Board::Cell& cell = *Board::Instance().EmptyCells().at(0);
        Board::Instance().AddCard(std::make_shared<Card>(level, revealed), cell);
        return cell;
    }

    static double TotalDamage() { return Formular::Instance().TotalDamage()->Value(); }

    // Restarts on the mid-game save with its board record changed.
    void StartFromAlteredMidgame(void (*alter)(Board::Data&)) {
        StartFrom("midgame");
        PersistentDataStorage& store = PersistentDataStorage::Instance();
        auto data = store.GetData(Board::_Key).As<Board::Data>();
        alter(data);
        // The data was changed in a local variable, so it has to be set, saved and then read again
        // by a restart for the board to see it.
        store.Set(Board::_Key, StoredValue::From(data));
        store.Save();
        StartAgain();
    }

    static void MakeNextMergeLucky() {
        // Looks for a seed whose first draw is at most 0.02, the starting critical chance, and
        // seeds the game with it. Call this directly before the merge, since any other draw in
        // between would use up the lucky number.
        uint64_t seed = 1;
        while (RandomStream(seed).Range(0.0f, 1.0f) > 0.02f) ++seed;
        Random::Seed(seed);
    }
};

TEST_F(BoardTest, StartsWithSixOpenCellsAtTheTopMiddle) {
    Board& board = Board::Instance();
    EXPECT_EQ(PlacesOf(board.EmptyCells()), (Places{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 2}, {2, 3}}));
    // Three open and three locked cells make a column of 6, so row 6 is the first one that does
    // not exist.
    EXPECT_EQ(board.Column(2)->LockedCells().size(), 3);
    EXPECT_FALSE(board.Row(6));
    EXPECT_EQ(board.MaxCardLevel(), -1);

    for (int i = 0; i < 5; ++i) Put(1);
    EXPECT_FALSE(board.IsFull());
    // The flag alone takes the sixth cell out of use; no card is placed in it.
    board.AnyEmptyCell()->empty = false;
    EXPECT_TRUE(board.IsFull());
    EXPECT_FALSE(board.AnyEmptyCell());
}

TEST_F(BoardTest, OnlyRevealedCardsDealDamageAndTheBestLevelNeverFalls) {
    Board& board = Board::Instance();
    const auto low = Put(2).card;
    // An unrevealed box adds no damage and does not raise MaxCardLevel, but it does count for the
    // highest level reached, so the level 2 card is not the highest.
    const auto box = Put(3, false).card;
    EXPECT_EQ(TotalDamage(), 3);
    EXPECT_EQ(board.MaxCardLevel(), 2);
    EXPECT_FALSE(low->IsHighest());

    box->SetLevel(5);
    box->Reveal();
    // Comes after Reveal and has no effect: the damage stays that of level 5, 3^4 = 81.
    box->SetLevel(9);
    Formular::Instance().ActivatePermanentX2Damage();
    EXPECT_EQ(TotalDamage(), 2 * (3 + 81));
    EXPECT_EQ(box->AttackDamage(), 2 * 81 * 3);

    board.SwapCell(*low->Cell(), board.At(2, 3));
    EXPECT_EQ(low->Cell(), board.FindFirstCell(2));
    EXPECT_TRUE(board.RemoveCard(*box));
    EXPECT_EQ(TotalDamage(), 6);
    // The record was set when the level 3 box was added. Raising the box to 5 did not move it, and
    // removing the box does not lower it.
    EXPECT_EQ(board.HighestCardLevel(), 3);
    EXPECT_EQ(PreslessData::Instance().MaxLevelUnlocked(), 3);
}

TEST_F(BoardTest, RefusedChangesLeaveTheBoardAlone) {
    Board& board = Board::Instance();
    Board::Cell& taken = Put(1);
    const auto card = std::make_shared<Card>(1, true);
    EXPECT_FALSE(board.AddCard(card, taken));
    // (5, 5) is still locked, (0, 8) is outside the grid, and the card in the next call already
    // lies in another cell.
    EXPECT_FALSE(board.AddCard(card, 5, 5));
    EXPECT_FALSE(board.AddCard(card, 0, 8));
    EXPECT_FALSE(board.AddCard(taken.card, 2, 2));
    EXPECT_FALSE(board.RemoveCard(*card));
    EXPECT_FALSE(board.MoveCard(taken, board.At(5, 5)));
    EXPECT_TRUE(log.Has("Cell (5, 5) is not empty"));

    EXPECT_FALSE(board.Merge(taken, taken, taken));
    Board::Cell& top = Put(36);
    EXPECT_FALSE(board.Merge(top, taken, taken));
    // 36 is the top level, so two such cards have nothing to become.
    EXPECT_FALSE(board.CanMerge(top, Put(36)));
    Board::Cell& closed = Put(1, false);
    EXPECT_TRUE(board.CanMerge(taken, closed));
    // The flag is separate from the card: it was still true while the cell held one, and clearing
    // it is what blocks the merge.
    closed.empty = false;
    EXPECT_FALSE(board.CanMerge(taken, closed));
    EXPECT_EQ(board.Cards().size(), 4);
}

TEST_F(BoardTest, AMergeToANewBestLevelHitsFiveTimesAsHard) {
    // The first merge reaches level 5 for the first time and deals 5 * 162 = 810; the second makes
    // the same level again and deals 162.
    for (const double damage : {810, 162}) {
        Board::Cell& a = Put(4);
        Board::Cell& b = Put(4);
        // Keeps the two cards for the comparison, because the merge clears the source cell and
        // puts a new card in the target.
        const std::array pair{a.card, b.card};
        const auto merge = Board::Instance().Merge(a, b, b);
        ASSERT_TRUE(merge);
        EXPECT_EQ(merge->damage, damage);
        EXPECT_EQ(merge->beingMerged, pair);
        EXPECT_EQ(merge->result->card->Level(), 5);
        EXPECT_FALSE(a.card);
    }
    EXPECT_EQ(TotalDamage(), 162);
}

TEST_F(BoardTest, LuckyLevelsStayWellBelowTheBestCard) {
    const struct {
        int best, merging;
        std::set<int> levels;
    } cases[] = {{20, 5, {7, 8, 9, 10}}, {10, 2, {4}}, {8, 3, {4}}, {11, 2, {4, 5}}};
    for (const auto& row : cases) {
        Board::Cell& best = Put(row.best);
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(Board::Instance().LuckyMerge(Card(row.merging, true)));
        EXPECT_EQ(drawn, row.levels) << row.best;
        // The next row needs a lower best card on the board. The recorded highest stays at 20, so
        // the draw must go by the cards present.
        Board::Instance().RemoveCard(best);
    }
}

TEST_F(BoardTest, ALuckyJumpHoldsItsCellUntilTheEffectEnds) {
    Board& board = Board::Instance();
    Action endEffect;
    std::vector<Board::Cell*> refreshed;
    board.LuckyMergeStarted += [&](Board::Cell&, int, int, Action end) { endEffect = end; };
    board.CellChanged += [&](Board::Cell& cell) { refreshed.push_back(&cell); };
    Put(10);

    // Both rounds end at level 4 on a lucky draw. From 3 that is the ordinary step, since with
    // best 10 nothing higher is allowed; from 2 it skips a level and counts as a jump.
    for (const int level : {3, 2}) {
        Board::Cell& a = Put(level);
        Board::Cell& b = Put(level);
        MakeNextMergeLucky();
        board.Merge(a, b, b);
        const bool jumped = level == 2;
        EXPECT_EQ(b.card->Level(), 4);
        EXPECT_EQ(b.card->FromLuckyMerge(), jumped);
        EXPECT_EQ(b.showingLuckyMerge, jumped);
    }
    // The callback kept from the event ends the effect: it releases the cell and announces it
    // once. Neither placing nor merging the cards raised CellChanged before that.
    endEffect();
    ASSERT_EQ(refreshed.size(), 1);
    EXPECT_FALSE(refreshed[0]->showingLuckyMerge);
}

TEST_F(BoardTest, EveryEarnedCellOpensUntilTheGridIsWhole) {
    Board& board = Board::Instance();
    std::vector<Board::Cell*> refreshed;
    int refits = 0;
    board.CellChanged += [&](Board::Cell& cell) { refreshed.push_back(&cell); };
    board.Expanded += [&] { ++refits; };

    // Level 4 leads to (2, 3), which is among the six cells open from the start, so the count
    // stays at 6.
    board.CheckExpand(4);
    board.DoExpand();
    board.CheckExpand(5);
    board.CheckExpand(6);
    // CheckExpand just notes what has been earned; the cells open in DoExpand, two of them in the
    // next call.
    EXPECT_EQ(board.UnlockedCells().size(), 6);
    board.DoExpand();
    EXPECT_EQ(PlacesOf(refreshed), (Places{{2, 3}, {0, 1}, {1, 1}}));

    // 36 - 8 = 28 cells are left, so 12 of the 40 calls change nothing.
    for (int i = 0; i < 40; ++i) board.Expand();
    board.CheckExpand(36);
    board.DoExpand();
    EXPECT_FALSE(board.AnyLockedCell());
    // Two DoExpand calls, 28 single expansions, and one more DoExpand that announces a refit
    // although the grid is already whole.
    EXPECT_EQ(refits, 2 + 28 + 1);
}

TEST_F(BoardTest, LoadsASavedGame) {
    StartFrom("midgame");
    Board& board = Board::Instance();
    EXPECT_EQ(board.UnlockedCells().size(), 12);
    EXPECT_EQ(board.HighestCardLevel(), 11);
    EXPECT_EQ(board.At(0, 1).pigType, PigType::GreenPigBox);
    EXPECT_EQ(board.At(0, 4).pigType, PigType::PinkPigBox);
    EXPECT_TRUE(board.At(1, 3).card->IsMysterious());
    EXPECT_TRUE(board.At(2, 3).card->IsBuyFromShop());
    EXPECT_TRUE(board.At(2, 1).card->IsWatchedVideoBox());
    EXPECT_EQ(board.ActiveCards().size(), 4);
    // Pins the exact key, which shows that the stored value came from the save and was not made
    // anew.
    EXPECT_EQ(board.At(0, 2).card->GetPersistentData().level.Key(), -534011720);
}

TEST_F(BoardTest, ARecordWithoutItsListsLosesItsCardsButNotItsEarnedCells) {
    void (*const losses[])(Board::Data&) = {
        [](Board::Data& data) { data.cardData.reset(); },
        [](Board::Data& data) { data.cellData.reset(); },
    };
    for (const auto lose : losses) {
        StartFromAlteredMidgame(lose);

        EXPECT_TRUE(Board::Instance().HaveNoCard());
        // The 12 open cells survive even without the cell list, so their number must come from
        // another part of the record.
        EXPECT_EQ(Board::Instance().UnlockedCells().size(), 12);
    }
}

TEST_F(BoardTest, AnImpossibleRecordGivesANewBoardAndIsSetAside) {
    // Each entry breaks one rule. Rows of 4 by 9 still multiply to the usual 36 cells, so checking
    // the product is not enough; levels 0 and 37 lie just outside 1 to 36.
    void (*const damages[])(Board::Data&) = {
        [](Board::Data& data) { data.rows = 1 << 30; },
        [](Board::Data& data) { data.rows = 4, data.columns = 9; },
        [](Board::Data& data) { data.cellData->pop_back(); },
        [](Board::Data& data) { data.cellData->at(2).cardIndex = 8; },
        [](Board::Data& data) { data.currentCellExpand = 36; },
        [](Board::Data& data) { data.currentCellExpand = -1; },
        [](Board::Data& data) { data.cardData->at(7).level = 0; },
        [](Board::Data& data) { data.cardData->at(7).level = 37; },
        [](Board::Data& data) {  // one card in two cells
            std::vector<Board::CellData>& cells = *data.cellData;
            const auto held = std::ranges::find_if(cells, [](const auto& cell) { return cell.cardIndex >= 0; });
            // Picks an open cell with no card and no pig, so that the shared card is the one thing
            // wrong with the record.
            const auto free = std::ranges::find_if(cells, [](const auto& cell) {
                return !cell.locked && cell.cardIndex < 0 && cell.pigType == PigType::None;
            });
            free->cardIndex = held->cardIndex;
        },
    };
    for (const auto damage : damages) {
        StartFromAlteredMidgame(damage);

        // Counted before the first Board::Instance call, because that call reads the record, sets
        // the file aside and falls back to the six starting cells.
        const int setAside = FilesSetAside();
        EXPECT_TRUE(Board::Instance().HaveNoCard());
        EXPECT_EQ(Board::Instance().UnlockedCells().size(), 6);
        EXPECT_EQ(FilesSetAside(), setAside + 1);
    }
}

}  // namespace
