#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "economy/boxes/GoldBoxType.h"
#include "game/board/Board.h"
#include "platform/objects/Component.h"

class CardView;
class CellView;

// The board on screen. It makes a view for every cell and a strip of covered cells on either side, lays them out in
// its rectangle (whose origin is the middle of the bottom edge), and knows every card view on the board.
class BoardView : public Component {
public:
    using Cell = Board::Cell;

    static inline Ref<BoardView> instance;

    Template cellView;
    Template goldBox;
    int fakeCellAmount = 12;

    Event<> OnUpdateContent;

    // The board that this scene shows, also once a prestige has replaced Board::Instance.
    Board& ShownBoard() const { return *board; }

    Rect GetRect() const;  // in the world

    // Null when there is none.
    CellView* GetCellView(const Cell& cell) const;
    CellView* GetCellView(float3 position) const;

    void UpdateContent() { UpdateContent(board->Cells()); }
    void UpdateContent(std::span<Cell> cells);
    void UpdateCell(Cell& cell) { UpdateCell({&cell}); }
    void UpdateCell(std::initializer_list<Cell*> cells);

    // These change the views alone.
    void AddCard(std::shared_ptr<Card> card, CellView& view);
    void AddCard(std::shared_ptr<Card> card, const Cell& cell) { AddCard(std::move(card), *GetCellView(cell)); }
    void SwapCell(const Cell& cell1, const Cell& cell2);
    void MergeCell(const Cell& cell1, const Cell& cell2, const Cell& destination, const Board::MergeResult& result);

    // Marks the cell as well.
    void AddGoldBox(GoldBoxType boxType, Cell& cell);

    // The card views, in the order they were made.
    void OnAddCard(CardView& view);
    void OnRemoveCard(CardView& view);
    std::vector<CardView*> GetAllCard() const { return listCardView; }
    std::vector<CardView*> GetCardsViewByValue(int level) const;
    std::vector<CardView*> GetOtherCardViewByValue(int level) const;  // the revealed ones

    void UpdateAllCardDamage() { UpdateCardViewsDamageColor(); }
    void UpdateCardViewsDamageColor();

    bool DraggingCardView() const { return draggingCardView; }
    void SetDraggingCardView(bool value) { draggingCardView = value; }

    // The cell that the card dragged out of `moving` would merge with, if any.
    CellView* GetHightlightCellView(const CellView& moving) const;
    std::vector<CellView*> GetAllCellViewIntersect(const CellView& moving) const;
    static CellView* GetNearestCellView(std::span<CellView* const> views, const CellView& moving);

    void UpdateHightlightCard(CardView* view);  // null for none
    void SetDimCards(int level, bool isDim);    // the revealed cards of all other levels

    void InitListCell();
    void SetupBoardView();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { SetupBoardView(); }
    void OnDisable() override;

    CellView& CreateCellView(const std::string& name);
    void Place(CellView& view, int row, int column) const;
    void OnPolicyChanged(IParameter&) { UpdateAllCardDamage(); }
    void OnCellChanged(Cell& cell) { UpdateCell(cell); }
    void OnLuckyMergeStarted(Cell& cell, int baseLevel, int newLevel, Action onEnd);

    Ref<Board> board;
    std::vector<Ref<CellView>> listCell;  // row by row
    std::vector<Ref<CellView>> listFakeCellView;
    std::vector<CardView*> listCardView;  // a view takes itself out as it is destroyed
    Ref<CardView> hightlightCardView;
    bool draggingCardView = false;
};
