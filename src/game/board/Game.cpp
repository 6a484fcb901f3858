/*
 * Runs the rules of the board: it adds cards, merges and swaps them, and drives auto-merge. A
 * merge reserves its cells with the waiting flag, may fly one card to the other, and then
 * CompleteMerge changes the board and ShowMerge passes the result to the views, records, monster
 * and listeners. Auto-merge is a coroutine that repeats this for one pair at a time. Its state is
 * split: doingAutoMerge says the mode is on, runningAutoMerge that the loop is at work, and
 * movingCard that a step is not finished.
 */
#include "game/board/Game.h"

#include <algorithm>

#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/CoroutineUtils.h"
#include "foundation/util/Logger.h"
#include "game/battle/Arena.h"
#include "game/battle/CannonFireAnim.h"
#include "game/battle/DamageCalculator.h"
#include "game/battle/Monster.h"
#include "game/board/BoardView.h"
#include "game/board/CardResource.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/NewTurretData.h"
#include "game/board/TapTap.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "platform/device/Preferences.h"
#include "platform/objects/EngineState.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/MergeParticleManager.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/Tutorial.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"
#include "services/analytics/Analytics.h"

namespace {

using Cell = Board::Cell;

// Compared for equality with a new lifetime best, so a merge that jumps over one of these levels
// does not ask for a rating.
constexpr int RATE_LEVELS[] = {Constants::LevelShowRatePopupFirst, Constants::LevelShowRatePopupSecond,
                               Constants::LevelShowRatePopupThird};

// Outlives the scene, so that a prestige does not lose the prompt.
struct RatePrompt {
    bool waitingShowRate = false;
};

CellView& ViewOf(const Cell& cell) {
    return *BoardView::instance->GetCellView(cell);
}

// Leaves out closed cards and those at the top level, which have nothing to merge into.
bool HoldsMergeableCard(const Cell& cell) {
    return cell.card && cell.card->IsRevealed() && cell.card->Level() < Constants::MAX_CARD_LEVEL;
}

bool IsReadyPair(const Cell& a, const Cell& b) {
    // The empty flag does not mean that there is no card: a ready cell has both the flag and a
    // card. A waiting cell is already taken by another merge.
    const auto ready = [](const Cell& cell) { return HoldsMergeableCard(cell) && cell.empty && !cell.waiting; };
    return &a != &b && ready(a) && ready(b) && a.card->Level() == b.card->Level();
}

void RefreshGeneratorButton() {
    BottomBanner::instance->UpdateTapBtnState();
}

void ShowNewTurret(const CellView& view, int level) {
    const float3 cellScale = view.Owner().LocalScale();
    HUD1::instance->ShowNewTurretPopup({.level = level,
                                        .name = std::string(Localizer::GetString(_Keys::CannonName(level))),
                                        .turretSkeleton = CardResource::Instance().GetCardData(level)->cannonSkeleton,
                                        .cardView = view.cardView,
                                        .position = view.cardView->cannonAnim->Owner().Position(),
                                        .gameTurretScale = cellScale * view.cardView->Owner().LocalScale(),
                                        .mergeEffectPos = view.Owner().Position(),
                                        .gameMergeEffectScale = cellScale * view.MergeCardScale()});
    SoundManager::instance->PlaySoundNewCard();
}

void StrikeMonster(const Board::MergeResult& result) {
    Monster& monster = *Arena::current->monster;
    // The shot starts at the merged card, so the destination must have its card view by now.
    const float3 from = ViewOf(*result.result).cardView->Owner().Position();
    MergeParticleManager::Instance()->Spawn(from, monster.AttackPosition());
    SoundManager::instance->PlaySoundStartMergeDamage();
    Arena::current->AttackDamage(result.damage, monster.Owner().Position(), &monster.Owner(), true, true);
}

}  // namespace

bool Game::AddNewCardLevel(int val, bool isMysterious, bool isBuyFromShop, bool isWatchedVideoBox) {
    Cell* const cell = board->AnyEmptyCell();
    // False tells the caller that no card was added: the board is full, or the cell found is
    // reserved by a merge.
    if (!cell || cell->waiting) return false;

    board->AddCard(std::make_shared<Card>(val, false, isMysterious, isBuyFromShop, isWatchedVideoBox), *cell);
    PreslessData& lifetime = PreslessData::Instance();
    lifetime.SetCardsCollected(lifetime.CardsCollected() + 1);
    BoardView::instance->UpdateCell(*cell);
    RefreshGeneratorButton();

    // A running loop searches the board again after each step, so it is enough to open the new
    // card for it. A loop that has run out of pairs has ended while the mode stayed on, and has to
    // be started again.
    if (doingAutoMerge && runningAutoMerge) {
        RevealAllCard();
    } else if (doingAutoMerge) {
        AutoMerge();
    }
    return true;
}

void Game::AddGoldBox(GoldBoxType boxType) {
    Cell* const cell = board->AnyEmptyCell();
    if (!cell || cell->waiting || cell->showingLuckyMerge) return;
    BoardView::instance->AddGoldBox(boxType, *cell);
    RefreshGeneratorButton();
}

void Game::OnOpenGoldBox() {
    RefreshGeneratorButton();
}

// Gives a result only when the merge completes at once. An empty return means either that the
// board refused or that the card is still in flight.
std::optional<Board::MergeResult> Game::MergeCard(Cell& cell1, Cell& cell2, Cell& destination, bool autoMerge) {
    if (!board->CanMerge(cell1, cell2)) return std::nullopt;

    // Reserves the cells before the flight, during which SwapCell and IsReadyPair turn them down.
    destination.waiting = cell1.waiting = true;
    if (!autoMerge && moveCardToMergeDuration <= 0) return CompleteMerge(cell1, cell2, destination);

    StartRoutine(FlyAndMerge(&cell1, &cell2, &destination, autoMerge ? timeAutoMovingCard : moveCardToMergeDuration));
    return std::nullopt;
}

void Game::MoveCard(Cell& cell1, Cell& cell2) {
    // Equal levels go to MergeCard alone; if it refuses, no swap follows.
    if (cell1.card && cell2.card && cell1.card->Level() == cell2.card->Level()) {
        MergeCard(cell1, cell2, cell2, false);
    } else {
        SwapCell(cell1, cell2);
    }
}

void Game::SwapCell(Cell& cell1, Cell& cell2) {
    if (cell1.waiting || cell2.waiting || cell1.showingLuckyMerge || cell2.showingLuckyMerge) return;
    if (cell1.empty != cell2.empty) return;

    SoundManager::instance->PlaySoundSwapCard();
    // The views swap first, while the board cells still hold their old contents.
    BoardView::instance->SwapCell(cell1, cell2);
    board->SwapCell(cell1, cell2);
}

void Game::MergeCellWithLine(const std::vector<float2>& line) {
    MergeCells(LineToCells(line));
}

std::vector<Cell*> Game::LineToCells(std::span<const float2> line) const {
    std::vector<Cell*> cells;
    for (const float2& point : line) {
        const CellView* const view = BoardView::instance->GetCellView(float3(point, 0));
        if (!view || (view->cell->card && !view->cell->card->IsRevealed())) continue;
        // A cell crossed twice keeps just its latest place, so a line over A, B, A gives B, A, and
        // the last cell is the one where the line ended.
        std::erase(cells, view->cell);
        cells.push_back(view->cell);
    }
    return cells;
}

void Game::MergeCells(std::span<Cell* const> cells) {
    if (cells.size() < 2) return;

    const auto mergeOnePass = [&] {
        bool merged = false;
        for (Cell* const cell : cells) {
            // Takes the first ready partner in line order. With a flight time set, levels 2, 2, 3,
            // 3 start two merges in one pass; the cells are then waiting, and the next pass finds
            // nothing.
            const auto partner = std::ranges::find_if(cells, [&](Cell* other) { return IsReadyPair(*cell, *other); });
            if (partner == cells.end()) continue;
            MergeCard(*cell, **partner, **partner, false);
            merged = true;
        }
        return merged;
    };

    Cell& first = *cells.front();
    Cell& last = *cells.back();
    if (mergeOnePass()) {
        while (mergeOnePass()) {
        }
    } else if (&first != &last && !first.locked && !last.locked) {
        // A line that merges nothing acts as a drag from its first cell to its last.
        SwapCell(first, last);
    }
}

void Game::AutoMerge() {
    doingAutoMerge = true;
    // CheckMerge passes over closed cards, so they are opened before the loop starts.
    RevealAllCard();
    StartRoutine(RestartAutoMerge());
    EventDispatcher::Instance().Dispatch(EventName::DOING_AUTO_MERGE, true);
}

void Game::StopAutoMerge() {
    // The loop is not cut off in the middle of a step: it finishes the pair in hand and then sees
    // the flag.
    doingAutoMerge = runningAutoMerge = false;
    EventDispatcher::Instance().Dispatch(EventName::DOING_AUTO_MERGE, false);
}

void Game::RevealAllCard() {
    for (CardView* const view : BoardView::instance->GetAllCard()) {
        if (view->card) {
            view->RevealCard();
        } else {
            Logger::Error("Item null");
        }
    }
    BoardView::instance->UpdateContent();
}

// Sorting puts equal levels side by side, so the first equal neighbours are the lowest pair. The
// sort is stable and keeps board order within a level: levels 3, 1, 3, 1 in cells 0 to 3 give
// cells 1 and 3. It does not look at the waiting flag, which is left to IsReadyPair.
std::optional<Board::CheckMergeResult> Game::CheckMerge(std::span<Cell> cells) {
    std::vector<Cell*> revealed = GetRevealedCardCells(cells);
    const auto level = [](const Cell* cell) { return cell->card->Level(); };
    std::ranges::stable_sort(revealed, {}, level);
    const auto pair = std::ranges::adjacent_find(revealed, {}, level);
    if (pair == revealed.end()) return std::nullopt;
    return Board::CheckMergeResult{pair[0], pair[1]};
}

std::vector<Cell*> Game::GetRevealedCardCells(std::span<Cell> cells) {
    std::vector<Cell*> found;
    for (Cell& cell : cells) {
        // The pointers lead into the caller's cells, and MergePairs keeps two of them across its
        // waits, so the cells must stay in place in memory.
        if (HoldsMergeableCard(cell)) found.push_back(&cell);
    }
    return found;
}

std::vector<Cell*> Game::FindCellsByCardLevel(int cardLevel, std::span<Cell* const> cells) {
    std::vector<Cell*> found(cells.begin(), cells.end());
    std::erase_if(found, [&](const Cell* cell) { return !cell->card || cell->card->Level() != cardLevel; });
    return found;
}

void Game::UpdateMaxCardDamage(int level) {
    // A level equal to the board's best still passes, and its damage is worked out afresh.
    if (level < board->MaxCardLevel()) return;
    maxCardDamage = DamageCalculator::Instance()->GetAttackDamage(level);
    BoardView::instance->UpdateCardViewsDamageColor();
}

void Game::Awake() {
    instance = this;
    board = Board::Instance();
    BoardView::instance->UpdateContent();
}

void Game::Start() {
    InitCard();
    // Read after InitCard, so that the cards just dealt count towards the best level and are not
    // announced later as new.
    maxCardLevel = board->MaxCardLevel();
    maxCardDamage = DamageCalculator::Instance()->GetAttackDamage(maxCardLevel);

    if (Preferences::GetInt(Tutorial::SHOWN_KEY) == 0) HUD1::instance->ShowTutorial();
    BottomBanner::instance->Init();
    board->Expanded += {this, &Game::OnBoardExpanded};

    auto& powerUp = PowerUpManager::Instance()->AutoMergePowerUp();
    // The power-up may have been activated before this object subscribed, so its present state is
    // handled by hand. OnAutoMergeActivated ignores a repeat.
    if (powerUp.Activated()) OnAutoMergeActivated(powerUp);
    powerUp.OnActivatedEvent += {this, &Game::OnAutoMergeActivated};
    powerUp.OnDeactivatedEvent += {this, &Game::OnAutoMergeDeactivated};

    // The flag is still up if the scene went away during the wait; the delay then starts again
    // from the beginning.
    if (EngineState<RatePrompt>().waitingShowRate) StartRoutine(ShowRateLater());
}

void Game::InitCard() {
    if (board->HaveNoCard()) {
        for (int i = 0; i < GameConfig::Instance().cellsInit; ++i) AddNewCard();
    }
    TapTap::instance->StartTapTap();
}

Routine Game::FlyAndMerge(Cell* cell1, Cell* cell2, Cell* destination, float seconds) {
    // Just the view moves during the flight. The board keeps both cards where they were until
    // CompleteMerge, and the target position is read once, at the start.
    const Ref<Object> flying = ViewOf(*cell1).cardView->Owner();
    const float3 target = ViewOf(*destination).cardView->Owner().Position();
    co_await CoroutineUtils::Move(flying, flying->Position(), target, seconds);
    CompleteMerge(*cell1, *cell2, *destination);
}

std::optional<Board::MergeResult> Game::CompleteMerge(Cell& cell1, Cell& cell2, Cell& destination) {
    // The board checks again, because either card may have changed since MergeCard accepted the
    // pair.
    const std::optional<Board::MergeResult> result = board->Merge(cell1, cell2, destination);
    if (result) {
        ShowMerge(cell1, cell2, *result);
    } else if (CardView* const refused = ViewOf(cell1).cardView) {
        // One of the two cards changed its level during the flight.
        refused->Owner().SetLocalPosition({});
        refused->UpdateSortingLayerName(CardView::RESTING_LAYER);
    }

    // The source cell is free at once, but the destination stays reserved until the merge effect
    // is over. After a refusal the delay is 0.
    cell1.waiting = false;
    const float effectTime = result ? GameConfig::Instance().timeMergeCardEffect : 0;
    StartRoutine(CoroutineUtils::Delay(effectTime, [&destination] { destination.waiting = false; }));
    return result;
}

void Game::ShowMerge(Cell& cell1, Cell& cell2, const Board::MergeResult& result) {
    Cell& destination = *result.result;
    // Holds its own share of the card, which is used until the end of the method, after several
    // calls that work on the board.
    const std::shared_ptr<Card> card = destination.card;

    SoundManager::instance->PlaySoundMergeCard();
    // The views are brought up to date before CheckMergeNewCard, because ShowNewTurret reads the
    // card view and cannon of the destination.
    BoardView::instance->MergeCell(cell1, cell2, destination, result);
    if (!card->FromLuckyMerge()) ViewOf(destination).ShowMergeCardEffect();
    CheckTopCard(card->Level());
    BoardView::instance->UpdateCell({&cell1, &cell2});
    CheckMergeNewCard(*card);
    // Comes before the damage event, so that listeners find the new maximum and not the old one.
    UpdateMaxCardDamage(card->Level());
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);

    StrikeMonster(result);
    RefreshGeneratorButton();
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::MergeCard, 1);
    EventDispatcher::Instance().Dispatch(EventName::MERGE_CARD, result);
}

// The best level of all runs, where CheckMergeNewCard looks at this one.
void Game::CheckTopCard(int level) {
    PreslessData& lifetime = PreslessData::Instance();
    if (level <= lifetime.TopCard()) return;

    if (!Kestrom::Settings::Rated() && std::ranges::count(RATE_LEVELS, level) > 0) StartRoutine(ShowRateLater());
    Analytics::LogMergedCard(level);
    lifetime.SetTopCard(level);
    // Strictly greater: the level equal to the constant does not bring up the popup, the next one
    // does.
    if (level > Constants::LevelShowSharePopup) HUD1::instance->ShowSharePopup();
}

void Game::CheckMergeNewCard(const Card& newCard) {
    // With a best of 7 in this run, another 7 stops here and an 8 goes on.
    if (newCard.Level() <= maxCardLevel) return;
    maxCardLevel = newCard.Level();
    EventDispatcher::Instance().Dispatch(EventName::HAVE_NEW_CARD_PUSH_NOTI);

    board->CheckExpand(maxCardLevel);
    if (doingAutoMerge) {
        // No popup opens during auto-merge, so there is no closing to wait for and the board grows
        // now.
        board->DoExpand();
    } else {
        ShowNewTurret(ViewOf(*newCard.Cell()), maxCardLevel);  // which grows the board as it closes
    }
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::UnlockNewCard, maxCardLevel);
}

// A cell opened by a new best cannon, often after the box that filled the board, wakes the generator.
void Game::OnBoardExpanded() {
    RefreshGeneratorButton();
}

Routine Game::ShowRateLater() {
    // Raised before the wait and lowered after it, so a wait cut short with the scene leaves the
    // flag up for Start to find.
    EngineState<RatePrompt>().waitingShowRate = true;
    co_await WaitSeconds(Constants::TimeDelayShowRatePopup);
    EngineState<RatePrompt>().waitingShowRate = false;
    HUD1::instance->ShowRatePopup();
}

void Game::OnAutoMergeActivated(AbstractPowerUp&) {
    if (!doingAutoMerge) AutoMerge();
}

void Game::OnAutoMergeDeactivated(AbstractPowerUp&) {
    if (doingAutoMerge) StopAutoMerge();
}

// Switching off and quickly on again can find the old loop still in its last step. Waiting for
// movingCard lets that loop finish, so that two loops do not work on the same board.
Routine Game::RestartAutoMerge() {
    while (movingCard) co_await NextFrame();
    // It may have been switched off again during the wait.
    if (doingAutoMerge && !runningAutoMerge) StartRoutine(MergePairs());
}

Routine Game::MergePairs() {
    std::optional<Board::CheckMergeResult> pair = CheckMerge(board->Cells());
    runningAutoMerge = true;
    // The loop ends when no pair is left, when auto-merge stops, or when control is locked. In the
    // first and last cases doingAutoMerge stays on, and the next added card starts the loop again.
    while (pair && runningAutoMerge && !lockControl) {
        Cell& a = *pair->a;
        Cell& b = *pair->b;
        movingCard = true;
        co_await WaitSeconds(timeDelayMovingCard);

        // Once auto-merge is off, the player may have moved either card during the pause.
        if (IsReadyPair(a, b) && !lockControl) {
            ViewOf(b).cardView->UpdateSortingLayerName(CardView::MOVING_LAYER);
            // The later card of the pair flies to the earlier one, so the result stands in cell a.
            MergeCard(b, a, a, true);
        }
        while (a.waiting || a.showingLuckyMerge) co_await NextFrame();

        // Cell a is released only after its effect, so this search already sees the merged card:
        // two 1s beside a 2 make a pair of 2s for the next step.
        pair = CheckMerge(board->Cells());
        // No wait lies between here and the end of the loop, so when RestartAutoMerge next runs, a
        // finished loop has also cleared runningAutoMerge.
        movingCard = false;
    }
    runningAutoMerge = false;
}
