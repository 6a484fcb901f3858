#pragma once

#include <optional>
#include <span>
#include <vector>

#include "economy/boxes/GoldBoxType.h"
#include "game/board/Board.h"
#include "platform/objects/Component.h"

class AbstractPowerUp;

// Drives the merge board: the one place where cards and gold boxes are put on it, and where cards are swapped and
// merged, by the player or by auto-merge. A merge is also an attack on the monster. It wakes after the board view and
// the card pool.
class Game : public Component {
public:
    using Cell = Board::Cell;

    static inline Ref<Game> instance;

    float timeAutoMovingCard = 0.8f;    // seconds of a card's flight under auto-merge
    float timeDelayMovingCard = 0.3f;   // seconds before each of those flights
    float moveCardToMergeDuration = 0;  // seconds of the flight in the player's own merge; 0 for none

    bool lockControl = false;  // a prestige is under way, and no card may be dragged or auto-merged

    // Each places a closed card on a random free cell; false when there is none.
    bool AddNewCardLevel(int val = 1, bool isMysterious = false, bool isBuyFromShop = false,
                         bool isWatchedVideoBox = false);
    void AddNewCard() { AddNewCardLevel(); }

    void AddGoldBox(GoldBoxType boxType);
    void OnOpenGoldBox();

    // While a video is to earn a card, the generator leaves the last free cell alone.
    bool GetHoldingSlot() const { return holdingSlot; }
    void SetHoldingSlot(bool value) { holdingSlot = value; }

    // Gives nothing when the board refuses, and when the card has yet to fly to its partner.
    std::optional<Board::MergeResult> MergeCard(Cell& cell1, Cell& cell2, Cell& destination, bool autoMerge);

    // Merges cards of one level and swaps anything else. Locked cells are the caller's to refuse.
    void MoveCard(Cell& cell1, Cell& cell2);
    void SwapCell(Cell& cell1, Cell& cell2);

    // Merges all it can along a line of world points, or else swaps the line's two ends.
    void MergeCellWithLine(const std::vector<float2>& line);
    std::vector<Cell*> LineToCells(std::span<const float2> line) const;
    void MergeCells(std::span<Cell* const> cells);

    // After a stop, the step under way still merges its pair.
    void AutoMerge();
    void StopAutoMerge();
    bool DoingAutoMerge() const { return doingAutoMerge; }
    void SetDoingAutoMerge(bool value) { doingAutoMerge = value; }
    bool MovingCard() const { return movingCard; }
    void RevealAllCard();

    // The first two cards of the lowest level that has a pair.
    static std::optional<Board::CheckMergeResult> CheckMerge(std::span<Cell> cells);
    static std::vector<Cell*> GetRevealedCardCells(std::span<Cell> cells);  // those that can still be merged
    static std::vector<Cell*> FindCellsByCardLevel(int cardLevel, std::span<Cell* const> cells);

    // Tells that a card of this level has appeared, which may now be the best on the board.
    void UpdateMaxCardDamage(int level);
    SecuredDouble MaxCardDamage() const { return maxCardDamage; }

    int GetIndexCell(const Cell& cell) const { return cell.column + cell.row * board->Columns(); }

private:
    void Awake() override;
    void Start() override;
    void InitCard();

    Routine FlyAndMerge(Cell* cell1, Cell* cell2, Cell* destination, float seconds);
    std::optional<Board::MergeResult> CompleteMerge(Cell& cell1, Cell& cell2, Cell& destination);
    void ShowMerge(Cell& cell1, Cell& cell2, const Board::MergeResult& result);
    void CheckTopCard(int level);
    void CheckMergeNewCard(const Card& newCard);
    void OnBoardExpanded();
    Routine ShowRateLater();

    void OnAutoMergeActivated(AbstractPowerUp& powerUp);
    void OnAutoMergeDeactivated(AbstractPowerUp& powerUp);
    Routine RestartAutoMerge();
    Routine MergePairs();

    // A prestige replaces Board::Instance while this scene still shows the old board.
    Ref<Board> board;

    bool holdingSlot = false;
    int maxCardLevel = 0;
    SecuredDouble maxCardDamage;

    bool doingAutoMerge = false;    // switched on
    bool runningAutoMerge = false;  // and stepping through pairs
    bool movingCard = false;        // a step has begun
};
