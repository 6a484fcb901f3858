/*
 * Turns the board's cells into views and keeps both in step. Awake makes the cell views and
 * subscribes to the board; Start then gives them their places and fills them. From then on a
 * changed cell reaches the view with the same row and column through UpdateCell, which sets it up
 * anew and raises OnUpdateContent. A second, flat list of card views serves whatever concerns
 * cards regardless of their cell, such as damage labels and dimming. During a drag, the partner is
 * found by narrowing the cells down: touched, then equal in level, then nearest.
 */
#include "game/board/BoardView.h"

#include <algorithm>

#include "economy/boxes/GoldBox.h"
#include "foundation/events/EventDispatcher.h"
#include "game/battle/Formular.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/startup/Constants.h"
#include "platform/input/BoxCollider.h"

namespace {

constexpr int ROWS = Constants::MAX_ROWS;
constexpr int COLUMNS = Constants::MAX_COLUMNS;

// The share of a dragged card's size that counts when it looks for a partner.
constexpr float REACH = 0.8f;

// Fits a card view to the cell view that now holds it. The sorting order comes from the cell's
// row, so a card that changes rows without this would be drawn at the depth of its old row.
void Seat(const CellView& view) {
    if (!view.cardView) return;
    view.cardView->SetParent(view.Owner());
    view.cardView->UpdateSortingOrder(view.cell->row);
}

}  // namespace

Rect BoardView::GetRect() const {
    return Owner().LocalRect().Moved(Owner().Position());
}

// Compares coordinates rather than addresses, so a copy of a cell finds the same view. A view that
// has not been set up has no cell yet and is passed over.
CellView* BoardView::GetCellView(const Cell& cell) const {
    for (CellView* const view : listCell) {
        if (view->cell && view->cell->row == cell.row && view->cell->column == cell.column) return view;
    }
    return nullptr;
}

CellView* BoardView::GetCellView(float3 position) const {
    for (CellView* const view : listCell) {
        if (view->IsInsideRect(position)) return view;
    }
    return nullptr;
}

// Pairs cells and views by index, so the cells must come in the order of listCell, starting with
// the first. More cells than views makes at() throw; fewer leaves the remaining views as they
// were.
void BoardView::UpdateContent(std::span<Cell> cells) {
    for (size_t i = 0; i < cells.size(); ++i) listCell.at(i)->Setup(cells[i]);
    OnUpdateContent();
}

// Looks views up by row and column, so each cell must already belong to a view: the result is
// dereferenced without a test. The event is raised once for the whole list, not once per cell.
void BoardView::UpdateCell(std::initializer_list<Cell*> cells) {
    for (Cell* const cell : cells) GetCellView(*cell)->Setup(*cell);
    OnUpdateContent();
}

void BoardView::AddCard(std::shared_ptr<Card> card, CellView& view) {
    view.AddCard(std::move(card));
}

// Exchanges the two pointers and then moves the objects under their new owners. Either cell may be
// empty, in which case the swap amounts to a move.
void BoardView::SwapCell(const Cell& cell1, const Cell& cell2) {
    CellView& view1 = *GetCellView(cell1);
    CellView& view2 = *GetCellView(cell2);
    std::swap(view1.cardView, view2.cardView);
    Seat(view1);
    Seat(view2);
}

void BoardView::MergeCell(const Cell& cell1, const Cell& cell2, const Cell& destination,
                          const Board::MergeResult& result) {
    // Both cards go before the new one is added, so the destination can be one of the two merged
    // cells.
    GetCellView(cell1)->RemoveCard();
    GetCellView(cell2)->RemoveCard();
    AddCard(result.result->card, destination);
}

void BoardView::AddGoldBox(GoldBoxType boxType, Cell& cell) {
    // The cell is marked before the box is created, so code that runs during the creation already
    // finds it taken.
    cell.empty = false;
    cell.pigType = boxType == GoldBoxType::Chest ? PigType::GreenPigBox : PigType::PinkPigBox;
    goldBox.Instantiate(&GetCellView(cell)->Owner()).Get<GoldBox>()->SetBoxType(boxType);
}

void BoardView::OnAddCard(CardView& view) {
    listCardView.push_back(&view);
}

void BoardView::OnRemoveCard(CardView& view) {
    std::erase(listCardView, &view);
}

std::vector<CardView*> BoardView::GetCardsViewByValue(int level) const {
    std::vector<CardView*> views = listCardView;
    std::erase_if(views, [level](const CardView* view) { return view->card->Level() != level; });
    return views;
}

std::vector<CardView*> BoardView::GetOtherCardViewByValue(int level) const {
    std::vector<CardView*> views = listCardView;
    // Closed cards are left out whatever their level, and so are cards of the given level.
    std::erase_if(views, [level](const CardView* view) { return !view->IsRevealed() || view->card->Level() == level; });
    return views;
}

void BoardView::UpdateCardViewsDamageColor() {
    for (CardView* const view : listCardView) view->UpdateCardDamage();
}

CellView* BoardView::GetHightlightCellView(const CellView& moving) const {
    if (!moving.cardView) return nullptr;
    const int level = moving.cardView->card->Level();
    // A card of the top level has nothing to merge into, so no partner is offered.
    if (level >= Constants::MAX_CARD_LEVEL) return nullptr;

    std::vector<CellView*> partners = GetAllCellViewIntersect(moving);
    // The card views can be dereferenced here because the intersect step returns no cell without
    // one.
    std::erase_if(partners, [level](const CellView* view) { return view->cardView->card->Level() != level; });
    return GetNearestCellView(partners, moving);
}

std::vector<CellView*> BoardView::GetAllCellViewIntersect(const CellView& moving) const {
    if (!moving.cardView) return {};
    const Rect bounds = moving.cardView->boxCollider2D->Bounds();
    // Shrinks the dragged card's box around its own centre, so a slight touch at the edge doesn't
    // count. A box 2 units wide reaches 0.8 to either side instead of 1. The other card's box
    // keeps its full size.
    const Rect reach = Rect::Around(bounds.Center(), bounds.Size() * REACH);

    std::vector<CellView*> touched;
    for (CellView* const view : listCell) {
        // Skips the cell the card was dragged out of, empty cells and closed cards.
        if (view == &moving || !view->cardView || !view->cardView->IsRevealed()) continue;
        if (view->cardView->boxCollider2D->Bounds().Overlaps(reach)) touched.push_back(view);
    }
    return touched;
}

// Measures between the card objects, not the cells, because the dragged card has left the middle
// of its own. Each view passed in, and `moving` too, must hold a card. At equal distances the
// earlier view wins.
CellView* BoardView::GetNearestCellView(std::span<CellView* const> views, const CellView& moving) {
    const auto distance = [&](const CellView* view) {
        return glm::distance(view->cardView->Owner().Position(), moving.cardView->Owner().Position());
    };
    return views.empty() ? nullptr : *std::ranges::min_element(views, {}, distance);
}

void BoardView::UpdateHightlightCard(CardView* view) {
    // Returning early on an unchanged card lets a drag call this each frame without switching the
    // highlight off and on.
    if (view == hightlightCardView) return;
    if (hightlightCardView) hightlightCardView->SetHighLight(false);
    hightlightCardView = view;
    if (view) view->SetHighLight(true);
}

void BoardView::SetDimCards(int level, bool isDim) {
    // A card that appears during a drag starts dimmed whatever its level, so all of them brighten.
    for (CardView* const view : isDim ? GetOtherCardViewByValue(level) : listCardView) view->SetDim(isDim);
}

// Collects the cell views from the child objects again, in the order of the hierarchy. The cap
// keeps the covered cells out as long as they come after the real ones, as they do when Awake has
// made them.
void BoardView::InitListCell() {
    listCell.clear();
    for (CellView* const view : Owner().GetAllInChildren<CellView>(Among::All)) {
        if (std::ssize(listCell) < ROWS * COLUMNS) listCell.push_back(view);
    }
}

void BoardView::SetupBoardView() {
    // Row by row: with four columns, index 6 lands in row 1, column 2.
    for (int i = 0; i < std::ssize(listCell); ++i) Place(*listCell[i], i / COLUMNS, i % COLUMNS);
    for (int i = 0; i < std::ssize(listFakeCellView); ++i) {
        // The first half of the covered cells goes left of the grid and the rest right of it. With
        // 12, indexes 0 to 5 get column -1 and 6 to 11 get COLUMNS. The row wraps at ROWS, so the
        // right strip starts at the top again only if half the amount is a multiple of ROWS.
        const int column = i < std::ssize(listFakeCellView) / 2 ? -1 : COLUMNS;
        Place(*listFakeCellView[i], i % ROWS, column);
        listFakeCellView[i]->ShowGrass(column);
    }
    UpdateContent();
}

void BoardView::Awake() {
    instance = this;
    // The real cells are made before the covered ones; InitListCell relies on that order.
    for (int i = 0; i < ROWS * COLUMNS; ++i) listCell.push_back(CreateCellView("Cell" + std::to_string(i)));
    for (int i = 0; i < fakeCellAmount; ++i) listFakeCellView.push_back(CreateCellView("FakeCell" + std::to_string(i)));

    // Keeps this board for the life of the view, since Board::Instance may later return another
    // one.
    board = Board::Instance();
    board->CellChanged += {this, &BoardView::OnCellChanged};
    board->LuckyMergeStarted += {this, &BoardView::OnLuckyMergeStarted};
}

// Each subscription here has its counterpart in OnDisable. Change them together, or a disabled
// view goes on receiving events.
void BoardView::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CHANGE_CARD_DAMAGE, {this, &BoardView::UpdateAllCardDamage});
    Formular::Instance().Policy()->Changed += {this, &BoardView::OnPolicyChanged};
}

void BoardView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_CARD_DAMAGE, {this, &BoardView::UpdateAllCardDamage});
    Formular::Instance().Policy()->Changed -= {this, &BoardView::OnPolicyChanged};
}

CellView& BoardView::CreateCellView(const std::string& name) {
    Object& object = cellView.Instantiate(&Owner());
    object.name = name;
    return *object.Get<CellView>();
}

void BoardView::Place(CellView& view, int row, int column) const {
    const float2 size = Owner().Size() / float2(COLUMNS, ROWS);
    // Counts columns from the middle and rows from the bottom, with half a cell added to reach the
    // centre. In a grid of four columns and five rows, column 0 lies 1.5 cell widths left of the
    // middle, and row 0 lies 4.5 cell heights above the bottom edge. Columns -1 and COLUMNS fall
    // just outside the rectangle.
    view.Owner().SetLocalPosition({size * float2(column - COLUMNS / 2 + 0.5f, ROWS - row - 0.5f), 0});
    view.SetActive(true);
    view.SetSize(size);
}

void BoardView::OnLuckyMergeStarted(Cell& cell, int baseLevel, int newLevel, Action onEnd) {
    GetCellView(cell)->ShowLuckyMergeEffect(baseLevel, newLevel, std::move(onEnd));
}
