/*
 * Gives the bots their eyes and their checks. They ask what covers the board, tap their way back
 * to it through visible controls, and compare the board with its views. CheckViews looks at a
 * single moment and can run between any two frames, whereas CheckPlayGoesOn lets the game run on
 * until the board is uncovered, its cells are at rest and a fight is under way.
 */
#include "play/BotTest.h"

#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "economy/boxes/GoldBox.h"
#include "economy/boxes/LuckyBoxController.h"
#include "game/battle/Arena.h"
#include "game/board/BoardView.h"
#include "game/board/CardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/board/GameControl.h"
#include "game/board/TapTap.h"
#include "game/startup/ChangeSceneManager.h"
#include "game/startup/Globals.h"
#include "platform/device/SystemMessages.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/Mediation.h"
#include "services/consent/PolicyController.h"

namespace {

// Parts of the names of controls that lead back to the board, the most direct first.
constexpr std::string_view WAYS_OUT[] = {"Close",           "Hide",
                                         "NonConfirm",      "Dialog.Press",
                                         "Dropdown.Select", "CollectGoldPopup.Collect",
                                         "ChestPopup.Show", "Frame.Accept",
                                         "Frame.Next",      "Frame.CompletePolicy",
                                         "Ad.OnClick",      "EditorDialog",
                                         "ConfirmGUI.Back"};

constexpr double PATIENCE = 60;  // seconds

}  // namespace

// An unset variable gives the fallback. Text that does not begin with a number makes std::stod
// throw, which fails the test instead of running it with a wrong value.
double BotTest::FromEnvironment(const char* variable, double otherwise) {
    const char* const text = std::getenv(variable);
    return text ? std::stod(text) : otherwise;
}

std::span<BoardCell> BotTest::Cells() {
    return BoardView::instance->ShownBoard().Cells();
}

std::string BotTest::TopPopup() {
    // The dynamic type is named, so a popup is reported by its own class and not as MonoFrame.
    const MonoFrame* const top = HUD1::instance->Current();
    return top ? TypeName(typeid(*top)) : "";
}

bool BotTest::BoardCovered() {
    return HUD1::instance->Current() || Mediation::IsAdShowing() || SystemMessages::Instance().CurrentDialog() ||
           LuckyBoxController::instance->IsShowingPopup() ||
           PolicyController::Instance->canvasPolicy->ActiveInScene() || Globals::IsPrestiging() ||
           ChangeSceneManager::instance->Status() != ChangeSceneStatus::Idle;
}

bool BotTest::TapWayOut() {
    const std::vector<UiSurvey::ControlInfo> controls = UiSurvey::Controls();
    // The names are the outer loop, so their order decides: a reachable Close is tapped before any
    // Hide, wherever the two stand among the controls.
    for (const std::string_view wayOut : WAYS_OUT) {
        for (const UiSurvey::ControlInfo& control : controls) {
            // Matches part of a name, since the class in front of it differs from popup to popup.
            if (!control.reachable || control.name.find(wayOut) == std::string::npos) continue;
            game->Tap(control.rect.Center());
            return true;
        }
    }
    return false;
}

void BotTest::CheckViews() {
    const BoardView& views = *BoardView::instance;
    size_t cards = 0;
    for (const BoardCell& cell : Cells()) {
        const CellView& view = *views.GetCellView(cell);
        const bool pig = cell.pigType != PigType::None;
        const auto where = [&] { return testing::Message() << "cell " << cell.row << " " << cell.column; };
        // A cell is locked, holds a gold box or holds a card, but never two of these at once.
        ASSERT_LE(cell.locked + pig + bool(cell.card), 1) << where();
        ASSERT_EQ(cell.empty, !pig) << where();
        ASSERT_EQ(view.Owner().GetAllInChildren<GoldBox>().size(), size_t(pig)) << where();
        ASSERT_EQ(view.cardView ? view.cardView->card : nullptr, cell.card) << where();
        if (!cell.card) continue;

        ++cards;
        ASSERT_EQ(cell.card->Cell(), &cell) << where();
        ASSERT_EQ(view.cardView->Owner().Parent(), &view.Owner()) << where();
        // A closed card is left out, as its view need not show the level yet.
        if (cell.card->IsRevealed()) {
            ASSERT_EQ(view.cardView->ID, cell.card->Level()) << where();
        }
    }
    // The loop only sees cards that sit in cells. Equal counts rule out a card or a view that
    // belongs to none.
    ASSERT_EQ(views.ShownBoard().Cards().size(), cards);
    ASSERT_EQ(views.GetAllCard().size(), cards);
}

void BotTest::CheckPlayGoesOn() {
    // The developers' overlays are no popups, and show only by what they hide.
    const auto covered = [] { return BoardCovered() || !Reachable("TapTap.OnClick"); };
    // Tries again every 0.4 seconds, because a control may be out of reach during an animation and
    // one popup may follow another.
    for (const double end = Time::Now() + PATIENCE; covered() && Time::Now() < end && !game->Exited();) {
        TapWayOut();
        game->Wait(0.4);
    }
    // Leaving the game is a valid end, and there is no board left to check.
    if (game->Exited()) return;
    ASSERT_FALSE(covered()) << GameReport::Ui()["controls"];

    const Game& play = *Game::instance;
    ASSERT_FALSE(play.lockControl);
    ASSERT_FALSE(play.GetHoldingSlot());
    ASSERT_FALSE(BoardView::instance->DraggingCardView());
    // Auto-merge is the only thing that may still keep the player from the cards.
    ASSERT_EQ(GameControl::instance->Controlable(), !play.DoingAutoMerge());
    ASSERT_EQ(TapTap::instance->IsFull(), Board::Instance().IsFull());

    const auto state = GameReport::State();
    for (const char* const amount : {"gold", "gems", "relics", "dps", "monsterHp"}) {
        // Catches NaN and infinity as well as negative amounts.
        ASSERT_TRUE(std::isfinite(state[amount].get<double>()) && state[amount] >= 0) << amount;
    }
    // Comes after the checks of a single moment, since it lets time pass and the board may change
    // meanwhile.
    CheckCellsComeToRest();
    ASSERT_TRUE(RunUntil([] { return Arena::current->State() == FightingState::FIGHTING; }, PATIENCE));
}

// One after the other, since under auto-merge they never rest all at once.
void BotTest::CheckCellsComeToRest() {
    for (const BoardCell& cell : Cells()) {
        SCOPED_TRACE(testing::Message() << "cell " << cell.row << " " << cell.column);
        ASSERT_TRUE(RunUntil([&] { return !cell.Busy(); }, PATIENCE));
        if (const CardView* const view = BoardView::instance->GetCellView(cell)->cardView) {
            ASSERT_TRUE(view->Owner().ActiveInScene());
            // Compares x and y only; depth may differ.
            ASSERT_EQ(float2(view->Owner().LocalPosition()), float2(0));
        }
    }
}
