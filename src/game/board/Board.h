#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "foundation/formula/AbstractEvaluator.h"
#include "foundation/storage/IDataPersistent.h"
#include "game/board/BoardCell.h"
#include "game/board/Card.h"

// The grid of cells, the cards in them and the rules that change them: adding, swapping, merging and growing. It has no
// picture of its own; the views listen to its events. A refused operation logs why and changes nothing.
class Board : public IDataPersistent, public Tracked {
public:
    using Cell = BoardCell;

    // One row or one column.
    struct RC {
        std::vector<Cell*> cells;

        std::vector<Cell*> LockedCells() const;
    };

    struct MergeResult {
        Cell* result = nullptr;  // holds the new card
        std::array<std::shared_ptr<Card>, 2> beingMerged;
        double damage = 0;
    };

    // A pair of cells that can be merged.
    struct CheckMergeResult {
        Cell* a = nullptr;
        Cell* b = nullptr;
    };

    struct CellData {
        int cardIndex = -1;  // into cardData; -1 without a card
        bool locked = true;
        PigType pigType = PigType::None;

        static const RecordTable& Table();
    };

    struct Data {
        int rows = 0;
        int columns = 0;
        int currentCellExpand = 0;
        std::optional<std::vector<Card::Data>> cardData;
        std::optional<std::vector<CellData>> cellData;

        static const RecordTable& Table();
    };

    static constexpr const char* _Key = "_puzzle_";

    // The live board, built from the per-run store on first use. Its cards count towards the total damage.
    static Board& Instance();

    // The next Instance builds a new board. The old one's cells stay valid for the scene that still shows them.
    static void ReleaseInstance();

    Board(int rows, int columns);
    explicit Board(const Data& data);  // throws a StoredDataError for a record that cannot be a board
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    int CellLength() const { return rows * columns; }

    // Row by row, from the top left.
    std::span<Cell> Cells() { return cells; }
    std::span<const Cell> Cells() const { return cells; }
    Cell& At(int row, int column) { return cells[column + row * columns]; }
    Cell& At(int index) { return cells[index]; }

    // In the order they were added.
    const std::vector<std::shared_ptr<Card>>& Cards() const { return cards; }
    bool Contains(const Card& card) const;
    Cell* FindCell(const Card& card);

    // The damage per second of all revealed cards, before the damage multiplier.
    const EvaluatorPtr& DamageEvaluator() const { return damageEvaluator; }

    // Of any card that this board has held, closed ones included.
    int HighestCardLevel() const { return highestCardLevel; }

    // Neither looks for a gold box: take the cell from EmptyCells.
    bool AddCard(std::shared_ptr<Card> card, Cell& cell);
    bool AddCard(std::shared_ptr<Card> card, int row, int column);

    bool RemoveCard(Cell& cell);
    bool RemoveCard(const Card& card);
    bool RemoveCard(int row, int column);

    void SwapCell(Cell& a, Cell& b);
    bool MoveCard(Cell& from, Cell& to);

    // Refusing closed cards and busy cells is the caller's business. `destination` is one of the two cells.
    bool CanMerge(const Cell& a, const Cell& b) const;
    std::optional<MergeResult> Merge(Cell& a, Cell& b, Cell& destination);

    // Draws the level that a lucky merge of two such cards gives.
    int LuckyMerge(const Card& card) const;
    static double MergeDamage(int level, bool newBestLevel);

    // CheckExpand notes that a new best level has earned a cell, and DoExpand opens all that were earned.
    void CheckExpand(int level);
    void DoExpand();

    // Opens the next cell, earned or not.
    void Expand();
    void ExpandTest() { Expand(); }

    // The revealed cards, and their highest and lowest level (-1 when there is none).
    std::vector<std::shared_ptr<Card>> ActiveCards() const;
    int MaxCardLevel() const;
    int MinCardLevel() const;

    bool HaveNoCard() const { return cards.empty(); }
    bool IsFull() const;
    int MaxPossibleLevel() const;

    std::vector<Cell*> HadCardCells();
    std::vector<Cell*> RevealedCardCells();
    std::vector<Cell*> EmptyCells();  // open, with neither card nor gold box
    std::vector<Cell*> UnlockedCells();
    std::vector<Cell*> LockedCells();

    // Drawn at random; null when there is none.
    Cell* AnyEmptyCell();
    Cell* AnyLockedCell();

    std::optional<RC> Row(int row);
    std::optional<RC> Column(int column);

    // The first cell with a revealed card of that level.
    Cell* FindFirstCell(int cardLevel);
    static Cell* FindAnotherCell(const Cell& cell, std::span<Cell* const> cells);

    std::string Key() const override { return _Key; }
    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue&) override {}  // a board is loaded by construction

    // A cell needs showing anew: it has opened, or its lucky merge is over.
    Event<Cell&> CellChanged;

    // The board may have grown, and the camera has to fit it again.
    Event<> Expanded;

    // A merge into the cell jumps from the first level to the second. The listener plays the effect and calls the
    // action when it ends. Raised before the cards change.
    Event<Cell&, int, int, Action> LuckyMergeStarted;

private:
    void CreateCells();
    void OpenEarnedCells();
    Cell& CellOfStep(int step);
    bool CheckInside(int row, int column) const;
    void StartLuckyMerge(Cell& cell, int baseLevel, int newLevel);

    std::vector<std::shared_ptr<Card>> cards;
    int rows;
    int columns;
    std::vector<Cell> cells;
    int currentSelectCell;  // the last earned step of the order in which cells open
    int highestCardLevel = 0;
    EvaluatorPtr damageEvaluator;
};
