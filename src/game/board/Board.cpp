/*
 * Keeps a puzzle grid consistent: AddCard and RemoveCard change the card list, the cell's card,
 * the card's link to its cell and the damage sum together, and moves and merges go through that
 * pair. Growth runs on one counter, currentSelectCell, an index into a fixed order of cells;
 * CheckExpand raises it and DoExpand opens the cells up to it. The shared instance is built on
 * first use from the stored record, or new without one, and its sum then joins the total damage.
 */
#include "game/board/Board.h"

#include <algorithm>
#include <cmath>

#include "foundation/formula/SumEvaluator.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/Logger.h"
#include "game/battle/Formular.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/Random.h"
#include "platform/serialization/RecordTable.h"

namespace {

using Cell = Board::Cell;

struct SimpleCell {
    int r;
    int c;
};

// The order in which cells open: from a block at the top middle outwards.
constexpr SimpleCell cellWait[] = {
    {0, 2}, {1, 2}, {2, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 1}, {1, 1}, {2, 1}, {0, 4}, {1, 4}, {2, 4},
    {3, 2}, {3, 3}, {3, 1}, {3, 4}, {4, 2}, {4, 3}, {4, 1}, {4, 4}, {2, 0}, {1, 0}, {3, 0}, {0, 0},
    {4, 0}, {2, 5}, {1, 5}, {3, 5}, {0, 5}, {4, 5}, {5, 2}, {5, 3}, {5, 1}, {5, 4}, {5, 0}, {5, 5},
};
// Steps are indexes and count inclusively: step 5 means six open cells, the block of rows 0 to 2
// in columns 2 and 3. The 36 entries make 35 the last step.
constexpr int FIRST_STEP = 5;
constexpr int LAST_STEP = int(std::size(cellWait)) - 1;

struct Boards {
    std::unique_ptr<Board> live;
    std::unique_ptr<Board> released;  // a prestige releases the board while the scene still plays its effect over it
};

// A cell without a card can still be taken: `empty` is a separate flag, cleared while a gold box
// stands there.
bool IsFree(const Cell& cell) {
    return !cell.locked && !cell.card && cell.empty;
}

bool HoldsRevealedCard(const Cell& cell) {
    return cell.card && cell.card->IsRevealed();
}

// The pointers lead into the given cells and keep their order.
std::vector<Cell*> Where(std::span<Cell> cells, auto test) {
    std::vector<Cell*> found;
    for (Cell& cell : cells) {
        if (test(cell)) found.push_back(&cell);
    }
    return found;
}

Cell* AnyOf(const std::vector<Cell*>& cells) {
    return cells.empty() ? nullptr : cells[Random::Range(0, int(cells.size()))];
}

// Has to pass before the record is used, since the step indexes cellWait and the card indexes go
// into cardData unchecked. With either list missing, only the size and the step matter, because
// the constructor then ignores the other list.
void Validate(const Board::Data& data) {
    const auto require = [](bool holds, const char* what) {
        if (!holds) throw StoredDataError(Format("The saved board has an impossible {0}", what));
    };
    require(data.rows == Constants::MAX_ROWS && data.columns == Constants::MAX_COLUMNS, "size");
    require(data.currentCellExpand >= 0 && data.currentCellExpand <= LAST_STEP, "step");
    if (!data.cardData || !data.cellData) return;

    require(std::ssize(*data.cellData) == data.rows * data.columns, "number of cells");
    std::vector<bool> placed(data.cardData->size());  // one card in two cells would make two cards of it
    for (const Board::CellData& cell : *data.cellData) {
        require(cell.cardIndex < std::ssize(*data.cardData), "card index");
        if (cell.cardIndex < 0) continue;
        require(!placed[cell.cardIndex], "card in two cells");
        placed[cell.cardIndex] = true;
    }
    for (const Card::Data& card : *data.cardData) {
        require(card.level >= 1 && card.level <= Constants::MAX_CARD_LEVEL, "card level");
    }
}

std::unique_ptr<Board> LoadBoard() {
    std::unique_ptr<Board> board;
    PersistentDataStorage::Instance().TryLoad(
        Board::_Key, [&](const StoredValue& record) { board = std::make_unique<Board>(record.As<Board::Data>()); });
    // The callback may never have run, or not have got as far as a board; a new one takes its
    // place.
    return board ? std::move(board) : std::make_unique<Board>(Constants::MAX_ROWS, Constants::MAX_COLUMNS);
}

}  // namespace

const RecordTable& Board::CellData::Table() {
    static const auto table = RecordTable::Class<CellData>("Board+CellData", {
                                                                                 {"cardIndex", &CellData::cardIndex},
                                                                                 {"locked", &CellData::locked},
                                                                                 {"pigType", &CellData::pigType},
                                                                             });
    return table;
}

const RecordTable& Board::Data::Table() {
    static const auto table =
        RecordTable::Class<Data>("Board+Data", {
                                                   {"rows", &Data::rows},
                                                   {"columns", &Data::columns},
                                                   {"currentCellExpand", &Data::currentCellExpand},
                                                   {"cardData", &Data::cardData},
                                                   {"cellData", &Data::cellData},
                                               });
    return table;
}

std::vector<Cell*> Board::RC::LockedCells() const {
    std::vector<Cell*> locked = cells;
    std::erase_if(locked, [](const Cell* cell) { return !cell->locked; });
    return locked;
}

Board& Board::Instance() {
    std::unique_ptr<Board>& live = EngineState<Boards>().live;
    if (!live) {
        live = LoadBoard();
        // Done once per board, at its creation; later cards reach the total through the board's
        // own sum.
        Formular::Instance().TotalDamage()->AddParameter(live->damageEvaluator);
    }
    return *live;
}

void Board::ReleaseInstance() {
    Boards& boards = EngineState<Boards>();
    // Without the test, a second release with no live board would replace the released one with
    // null and destroy cells that the scene may still show.
    if (boards.live) boards.released = std::move(boards.live);
}

Board::Board(int rows, int columns) : rows(rows), columns(columns), currentSelectCell(FIRST_STEP) {
    CreateCells();
    OpenEarnedCells();
}

Board::Board(const Data& data) : rows(data.rows), columns(data.columns), currentSelectCell(data.currentCellExpand) {
    Validate(data);
    CreateCells();
    // A record that has lost its lists has lost its cards, but not the cells that were earned: with all of them locked,
    // nothing could be played.
    if (data.cardData && data.cellData) {
        for (int i = 0; i < CellLength(); ++i) {
            const CellData& saved = (*data.cellData)[i];
            // The lock has to be restored before AddCard, which refuses a locked cell.
            cells[i].locked = saved.locked;
            cells[i].pigType = saved.pigType;  // the view puts the gold box back, and only then clears `empty`
            if (saved.cardIndex < 0) continue;

            const auto card = std::make_shared<Card>(0, false);
            // The card starts as a blank of level 0 and takes its saved data before it is added,
            // because AddCard reads its level.
            card->BindPersistentData((*data.cardData)[saved.cardIndex]);
            AddCard(card, cells[i]);
        }
    }
    // Also opens a cell that was earned but not yet opened when the board was saved: with step 6
    // stored, cell (0, 1) opens even if its record says locked.
    OpenEarnedCells();
}

bool Board::Contains(const Card& card) const {
    // Compares identity, so another card of the same level does not count.
    return std::ranges::any_of(cards, [&](const auto& held) { return held.get() == &card; });
}

Cell* Board::FindCell(const Card& card) {
    const auto found = std::ranges::find_if(cells, [&](const Cell& cell) { return cell.card.get() == &card; });
    return found == cells.end() ? nullptr : &*found;
}

bool Board::AddCard(std::shared_ptr<Card> card, Cell& cell) {
    return AddCard(std::move(card), cell.row, cell.column);
}

// The card must not be null. All checks come before the first change, so a refusal leaves the
// list, the cell and the sum as they were.
bool Board::AddCard(std::shared_ptr<Card> card, int row, int column) {
    if (Contains(*card)) {
        Logger::ErrorFormat("Card {0} already on the board", *card);
        return false;
    }
    if (!CheckInside(row, column)) return false;
    Cell& cell = At(row, column);
    if (cell.locked || cell.card) {
        Logger::ErrorFormat("Cell ({0}, {1}) is not empty", row, column);
        return false;
    }

    cards.push_back(card);
    cell.card = card;
    card->SetCell(&cell);
    damageEvaluator->AddParameter(card->DamageEvaluator());

    highestCardLevel = std::max(highestCardLevel, card->Level());
    PreslessData::Instance().SetMaxLevelUnlocked(card->Level());
    // A new best takes the mark from its earlier holders: after a 6 joins a 5, only the 6 is
    // marked. RemoveCard does not lower highestCardLevel, so the mark is measured against the best
    // ever held.
    for (const auto& held : cards) held->SetIsHighest(held->Level() == highestCardLevel);
    return true;
}

bool Board::RemoveCard(Cell& cell) {
    // This copy keeps the card alive while the list and the cell let go of it.
    const std::shared_ptr<Card> card = cell.card;
    if (!card) {
        Logger::ErrorFormat("No card in cell ({0}, {1})", cell.row, cell.column);
        return false;
    }
    std::erase(cards, card);
    damageEvaluator->RemoveParameter(card->DamageEvaluator());
    card->SetCell(nullptr);
    cell.card = nullptr;
    return true;
}

bool Board::RemoveCard(const Card& card) {
    if (!Contains(card)) {
        Logger::ErrorFormat("Card {0} is not on the board", card);
        return false;
    }
    Cell* const cell = FindCell(card);
    if (!cell) {
        Logger::ErrorFormat("No cell contains card {0}", card);
        return false;
    }
    return RemoveCard(*cell);
}

bool Board::RemoveCard(int row, int column) {
    return CheckInside(row, column) && RemoveCard(At(row, column));
}

// Works with one or both cells cardless. The card list and the damage sum stay untouched, since no
// card leaves the board.
void Board::SwapCell(Cell& a, Cell& b) {
    std::swap(a.card, b.card);
    if (a.card) a.card->SetCell(&a);
    if (b.card) b.card->SetCell(&b);
}

bool Board::MoveCard(Cell& from, Cell& to) {
    const std::shared_ptr<Card> card = from.card;
    // Everything AddCard could refuse is ruled out before the card is taken out, so it cannot get
    // lost halfway. Moving a cell onto itself fails too, as a cell with a card is not free.
    if (!card || from.locked || !from.empty || !IsFree(to)) return false;
    return RemoveCard(from) && AddCard(card, to);
}

bool Board::CanMerge(const Cell& a, const Cell& b) const {
    const auto usable = [this](const Cell& cell) {
        return !cell.locked && cell.empty && cell.card && Contains(*cell.card);
    };
    // The same cell given twice would merge a card with itself.
    if (&a == &b || !usable(a) || !usable(b)) {
        Logger::Error("Invalid cell(s)");
        return false;
    }
    if (a.card->Level() != b.card->Level() || a.card->Level() >= Constants::MAX_CARD_LEVEL) {
        Logger::Error("Invalid card level");
        return false;
    }
    return true;
}

std::optional<Board::MergeResult> Board::Merge(Cell& a, Cell& b, Cell& destination) {
    if (!CanMerge(a, b)) return std::nullopt;

    // Read before the new card goes in; once revealed on the board, it would be compared with
    // itself and never count as a new best.
    const int bestBefore = MaxCardLevel();
    const int baseLevel = a.card->Level();
    const int newLevel = Random::Value() <= Constants::LuckyMergeRate ? LuckyMerge(*a.card) : baseLevel + 1;
    const auto card = std::make_shared<Card>(newLevel, true);
    // Tests the level and not the draw, because LuckyMerge can fall back to an ordinary step of
    // one.
    if (newLevel > baseLevel + 1) {
        StartLuckyMerge(destination, baseLevel, newLevel);
        card->SetFromLuckyMerge(true);
    }

    // Holds both old cards past their removal, for the caller to show. The removals also free the
    // destination, which is why it must be one of the two cells: AddCard refuses an occupied one.
    const std::array merged{a.card, b.card};
    RemoveCard(a);
    RemoveCard(b);
    AddCard(card, destination);
    return MergeResult{&destination, merged, MergeDamage(newLevel, newLevel > bestBefore)};
}

// The range runs from two levels above the pair up to the smaller of half the best level and the
// best minus 6. With a best of 16, a pair of level 3 draws from 5 to 8; with a best of 10 the top
// is 4, below the 5 needed, so the result is 4. Even a pair of level 1 needs a best of 9 for a
// jump.
int Board::LuckyMerge(const Card& card) const {
    const int best = MaxCardLevel();
    const int low = card.Level() + 2;
    const int high = std::min(best / 2, best - 6);
    return low <= high ? Random::Range(low, high + 1) : card.Level() + 1;
}

double Board::MergeDamage(int level, bool newBestLevel) {
    // Each level triples the damage: level 3 gives cardBaseDps * 2 * 9, or * 10 * 9 as a new best,
    // before the multiplier.
    const double damage = GameConfig::Instance().cardBaseDps * (newBestLevel ? 10 : 2) * std::pow(3.0, level - 1);
    return damage * Formular::Instance().DamageMultiplier()->Value();
}

void Board::CheckExpand(int level) {
    // A new board has six open cells, so level 5 earns the seventh. The count of open cells stays
    // the same until DoExpand, so a repeated call for one level would earn another step; call it
    // once per new best.
    if (level >= MaxPossibleLevel() && currentSelectCell < LAST_STEP) ++currentSelectCell;
}

void Board::DoExpand() {
    // Two new best levels can come before one call, so earlier steps may still be waiting.
    for (int step = 0; step <= currentSelectCell; ++step) {
        Cell& cell = CellOfStep(step);
        // Skips cells that are already open, except the latest step, whose CellChanged is raised
        // on every call.
        if (!cell.locked && step < currentSelectCell) continue;
        cell.locked = false;
        CellChanged(cell);
    }
    Expanded();
}

void Board::Expand() {
    if (currentSelectCell >= LAST_STEP) return;
    ++currentSelectCell;
    DoExpand();
}

std::vector<std::shared_ptr<Card>> Board::ActiveCards() const {
    std::vector<std::shared_ptr<Card>> active = cards;
    std::erase_if(active, [](const auto& card) { return !card->IsRevealed(); });
    return active;
}

int Board::MaxCardLevel() const {
    int highest = -1;
    for (const auto& card : cards) {
        if (card->IsRevealed()) highest = std::max(highest, card->Level());
    }
    return highest;
}

int Board::MinCardLevel() const {
    int lowest = -1;
    for (const auto& card : cards) {
        // Levels start at 1, so a negative value can stand for "none found yet".
        if (card->IsRevealed() && (lowest < 0 || card->Level() < lowest)) lowest = card->Level();
    }
    return lowest;
}

// Cells with a gold box count as taken, so a board can be full with fewer cards than open cells.
bool Board::IsFull() const {
    return std::ranges::none_of(cells, IsFree);
}

// One less than the number of open cells: six of them give 5. CheckExpand uses it as the level
// that earns the next cell.
int Board::MaxPossibleLevel() const {
    return int(std::ranges::count(cells, false, &Cell::locked)) - 1;
}

std::vector<Cell*> Board::HadCardCells() {
    return Where(cells, [](const Cell& cell) { return cell.card != nullptr; });
}

std::vector<Cell*> Board::RevealedCardCells() {
    return Where(cells, HoldsRevealedCard);
}

std::vector<Cell*> Board::EmptyCells() {
    return Where(cells, IsFree);
}

std::vector<Cell*> Board::UnlockedCells() {
    return Where(cells, [](const Cell& cell) { return !cell.locked; });
}

std::vector<Cell*> Board::LockedCells() {
    return Where(cells, [](const Cell& cell) { return cell.locked; });
}

Cell* Board::AnyEmptyCell() {
    return AnyOf(EmptyCells());
}

Cell* Board::AnyLockedCell() {
    return AnyOf(LockedCells());
}

std::optional<Board::RC> Board::Row(int row) {
    if (row < 0 || row >= rows) return std::nullopt;
    return RC{Where(cells, [row](const Cell& cell) { return cell.row == row; })};
}

std::optional<Board::RC> Board::Column(int column) {
    if (column < 0 || column >= columns) return std::nullopt;
    return RC{Where(cells, [column](const Cell& cell) { return cell.column == column; })};
}

Cell* Board::FindFirstCell(int cardLevel) {
    for (Cell& cell : cells) {
        if (HoldsRevealedCard(cell) && cell.card->Level() == cardLevel) return &cell;
    }
    return nullptr;
}

// Compares addresses, and searches the list passed in, not the board's own cells. Null when the
// list holds nothing but the given cell.
Cell* Board::FindAnotherCell(const Cell& cell, std::span<Cell* const> cells) {
    const auto found = std::ranges::find_if(cells, [&](const Cell* other) { return other != &cell; });
    return found == cells.end() ? nullptr : *found;
}

StoredValue Board::GetPersistentData() const {
    std::vector<Card::Data> cardData;
    for (const auto& card : cards) cardData.push_back(card->GetPersistentData());

    std::vector<CellData> cellData;
    for (const Cell& cell : cells) {
        // The position in `cards` is also the position in cardData, as both are in the same order.
        // Loading adds cards cell by cell, so that order can differ afterwards.
        const int cardIndex = cell.card ? int(std::ranges::find(cards, cell.card) - cards.begin()) : -1;
        cellData.push_back({cardIndex, cell.locked, cell.pigType});
    }
    return StoredValue::From(Data{rows, columns, currentSelectCell, std::move(cardData), std::move(cellData)});
}

void Board::CreateCells() {
    damageEvaluator = std::make_shared<SumEvaluator>("Board Damage");
    // The one place where the cells are sized. Cards, results and the lucky merge action hold
    // pointers or references into this vector, and resizing it later would break them.
    cells.resize(CellLength());
    for (int i = 0; i < CellLength(); ++i) {
        // Row by row, matching At: with six columns, index 15 is row 2, column 3.
        cells[i].row = i / columns;
        cells[i].column = i % columns;
    }
}

// Raises no events, unlike DoExpand, as it runs during construction. The cells must have been
// created by then.
void Board::OpenEarnedCells() {
    for (int step = 0; step <= currentSelectCell; ++step) CellOfStep(step).locked = false;
}

Cell& Board::CellOfStep(int step) {
    // The step itself is not checked, so callers keep it from 0 to LAST_STEP; at() throws if the
    // table names a cell beyond the grid.
    return cells.at(cellWait[step].c + cellWait[step].r * columns);
}

bool Board::CheckInside(int row, int column) const {
    if (row >= 0 && row < rows && column >= 0 && column < columns) return true;
    Logger::Error("Invalid cell");
    return false;
}

void Board::StartLuckyMerge(Cell& cell, int baseLevel, int newLevel) {
    // With nobody to play the effect, nobody would end it either.
    cell.showingLuckyMerge = LuckyMergeStarted.Count() > 0;
    const auto finish = [this, &cell] {
        cell.showingLuckyMerge = false;
        CellChanged(cell);
    };
    // Raised after the flag is set, since a listener may call the action at once; setting the flag
    // afterwards would leave it on for good.
    LuckyMergeStarted(cell, baseLevel, newLevel, Action(this, finish));
}
