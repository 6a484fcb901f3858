/*
 * Keeps one cell's picture in step with its BoardCell and plays the effects on top of it. Setup
 * can be called again and again: it reuses, replaces or creates the card view according to what
 * the cell holds. The cover follows a separate path: the first Setup decides whether it shows, and
 * later Exploision removes it, once, when an event or an auto-merge Setup finds the cell unlocked.
 */
#include "game/board/CellView.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/util/CoroutineUtils.h"
#include "foundation/util/pooling/PoolingMaster.h"
#include "game/board/BoardView.h"
#include "game/board/CardPoolList.h"
#include "game/board/CardView.h"
#include "game/board/Game.h"
#include "game/startup/Constants.h"
#include "platform/animation/SkeletalAnimation.h"
#include "presentation/effects/LuckyMergeItem.h"

using vek::pooling::PoolingMaster;

namespace {

constexpr std::string_view OPENING_EVENTS[] = {EventName::HAVE_NEW_CARD, EventName::EXPAND_EDITOR};
constexpr std::string_view BURST = "animation";
constexpr int FADE_FRAMES = 10;

void PlayBurst(SkeletalAnimation& burst) {
    burst.Owner().SetActive(true);
    burst.Play(BURST);
}

}  // namespace

void CellView::Setup(BoardCell& shown) {
    cell = &shown;
    // Later calls leave the cover alone, so a cell that unlocks afterwards keeps it until
    // RemoveGrass fades it out.
    if (!firstCheck) grass->Owner().SetActive(cell->locked);
    firstCheck = true;
    CheckFlipGrass();

    // Under auto-merge no popup announces a new cell.
    if (Game::instance && Game::instance->DoingAutoMerge()) Exploision();

    // A lucky box may have raised a card's level after its figure was made, and auto-merge may open it before the box
    // closes: an open card always shows the figure of its own level.
    if (cell->card && cardView && cell->card->IsRevealed() && cardView->ID != cell->card->Level()) RemoveCard();
    if (cell->card && cardView) {
        cardView->SetContent(cell->card);
    } else if (cell->card) {
        AddCard(cell->card);
    }

    // A loaded board knows its gold boxes, but none stands on it yet.
    if (cell->empty && cell->pigType != PigType::None) {
        const bool chest = cell->pigType == PigType::GreenPigBox;
        BoardView::instance->AddGoldBox(chest ? GoldBoxType::Chest : GoldBoxType::Normal, *cell);
    }
}

void CellView::AddCard(std::shared_ptr<Card> card) {
    cardView = CardPoolList::Instance()->Find(card->Level()).objReference->Copy(&Owner()).Get<CardView>();
    BoardView::instance->OnAddCard(*cardView);
    cardView->SetContent(std::move(card));
    // A card that arrives during a drag starts out dimmed like the others on the board.
    cardView->SetDim(BoardView::instance->DraggingCardView());
}

void CellView::RemoveCard() {
    if (cardView) cardView->Destroy();
}

void CellView::ShowMergeCardEffect() {
    PlayBurst(*mergeCardEffect);
}

// Shows one item for each level strictly between the two: from 3 to 6 the items are 4 and 5, with
// indexes 0 and 1. From 3 to 4 there is none, and the callback is scheduled with a delay of 0.
// Otherwise the delay is the time of the last item.
void CellView::ShowLuckyMergeEffect(int baseLevel, int newLevel, CallBack callBack) {
    float seconds = 0;
    for (int level = baseLevel + 1; level < newLevel; ++level) {
        Object& object = PoolingMaster::Spawn(luckyMergeItem, &Owner());
        object.SetLocalScale(1);
        object.SetLocalPosition({});
        LuckyMergeItem& item = *object.Get<LuckyMergeItem>();
        item.Setup(level, level - baseLevel - 1, {&object, [&object] { PoolingMaster::Despawn(object); }});
        seconds = item.TimeEffect();
    }
    StartRoutine(CoroutineUtils::Delay(seconds, std::move(callBack)));
}

float3 CellView::MergeCardScale() const {
    return mergeCardEffect->Owner().LocalScale();
}

void CellView::Exploision() {
    if (grassRemoved || !cell || cell->locked || !grass->Owner().ActiveInScene()) return;
    // Set before the routine starts, so that a second opening event during the fade does not start
    // another one.
    grassRemoved = true;
    StartRoutine(RemoveGrass());
}

bool CellView::IsInsideRect(float3 world) const {
    return Owner().LocalRect().Contains(world - Owner().Position());
}

void CellView::SetSize(float2 size) {
    // Read before SetSize overwrites it. The width alone sets the scale: a cell built 2 wide and
    // resized to 3 is scaled by 1.5.
    const float builtWidth = Owner().Size().x;
    Owner().SetSize(size);
    Owner().SetLocalScale(size.x / builtWidth);
}

void CellView::ShowGrass(int column) {
    grass->Owner().SetActive(true);
    FlipGrass(column);
}

void CellView::CheckFlipGrass() {
    if (cell) FlipGrass(cell->column);
}

void CellView::OnEnable() {
    for (const auto key : OPENING_EVENTS) EventDispatcher::Instance().AddListener(key, {this, &CellView::Exploision});
}

void CellView::OnDisable() {
    for (const auto key : OPENING_EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &CellView::Exploision});
}

void CellView::FlipGrass(int column) {
    // Mirrors the cover from the middle column on; with 6 columns that would be columns 3 to 5.
    // Nothing here turns it back for a lower column.
    if (column >= Constants::MAX_COLUMNS / 2) grass->Owner().SetLocalScale({-1, 1, 1});
}

Routine CellView::RemoveGrass() {
    for (int frame = 0; frame < FADE_FRAMES; ++frame) {
        // Runs from 0 to 0.9, one step a frame; the cover is hidden right after the last step.
        grass->GetMaterial().fillPhase = float(frame) / FADE_FRAMES;
        co_await NextFrame();
    }
    grass->Owner().SetActive(false);
    PlayBurst(*destroyCardEffect);
    co_await WaitSeconds(destroyCardEffect->Duration(BURST));
    destroyCardEffect->Owner().SetActive(false);
}
