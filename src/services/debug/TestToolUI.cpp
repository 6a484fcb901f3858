/*
 * Turns the buttons and text fields of the cheat panel into calls on the balances, the board and
 * the automatic merging. The currency commands parse their field first and act only on a number.
 * The card commands choose a level and leave the checks to Cheats::AddCard. The label of the merge
 * button is set from the Game's state, both after a switch and whenever the panel is enabled.
 */
#include "services/debug/TestToolUI.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/board/Game.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/Random.h"
#include "platform/serialization/NumberText.h"
#include "platform/ui/Text.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/RippleButton.h"
#include "services/debug/AddMoney.h"
#include "services/debug/Cheats.h"

using Kestrom::Settings;

void TestToolUI::ShowOrHide() {
    showing = !showing;
    // Shown, the panel sits 300 to the left of its hidden place at 0.
    parrent->SetAnchoredPosition({showing ? -WIDTH : 0, 0});
    showLabel->SetText(showing ? "Hide" : "Show");
}

void TestToolUI::AddBean() const {
    if (const auto amount = ParseLong(beanText->GetText())) PreslessData::Instance().AddRelics(*amount);
}

void TestToolUI::SpendBean() const {
    PreslessData& data = PreslessData::Instance();
    // With 120 relics, a typed 500 spends 120.
    if (const auto amount = ParseLong(beanText->GetText())) data.SpendRelics(std::min<int64_t>(*amount, data.Relics()));
}

void TestToolUI::AddCoin() const {
    if (const auto amount = AddMoney::GoldIn(*coinText)) Settings::AddCoins(*amount);
}

void TestToolUI::SpendCoin() const {
    const double balance = double(Settings::GetCoins());
    // Cut to the balance here because SpendCoins refuses a larger sum, as it does for AddMoney.
    if (const auto amount = AddMoney::GoldIn(*coinText)) Settings::SpendCoins(std::min(*amount, balance));
}

void TestToolUI::AddGem() const {
    if (const auto amount = ParseLong(gemText->GetText())) PreslessData::Instance().AddGems(*amount);
}

void TestToolUI::SpendGem() const {
    PreslessData& data = PreslessData::Instance();
    if (const auto amount = ParseLong(gemText->GetText())) data.SpendGems(std::min<int64_t>(*amount, data.Gems()));
}

void TestToolUI::AddCard() const {
    if (const auto level = ParseInt(cardText->GetText())) Cheats::AddCard(*level);
}

void TestToolUI::AddCard2() const {
    // Raised to 1, so a board with no revealed card still gets one, where the debug menu's
    // AddCannon would add none.
    Cheats::AddCard(std::max(1, Board::Instance().MaxCardLevel()));
}

// Goes on until the Game reports that it added no further card.
void TestToolUI::AddAllCard() const {
    while (Game::instance->AddNewCardLevel()) continue;
}

void TestToolUI::AddSpecialCannon() const {
    const int limit = Board::Instance().MaxCardLevel() + GameConfig::Instance().CardMaxAddition;
    // With a best level of 5 and an addition of 3, the draw is between 2 and 8. The inner maximum
    // keeps the upper bound from falling below 2 on a board with low cards or none, and AddCard
    // cuts whatever exceeds the last level.
    Cheats::AddCard(Random::Range(2, std::max(2, limit)), true);
}

void TestToolUI::AddGoldBox() const {
    Cheats::AddGoldBox();
}

void TestToolUI::ExpandAll() const {
    Board& board = Board::Instance();
    while (const size_t locked = board.LockedCells().size()) {
        board.ExpandTest();
        // A step that unlocked nothing ends the loop, which would otherwise spin forever on cells
        // that cannot be opened.
        if (board.LockedCells().size() == locked) break;
    }
}

void TestToolUI::AutoMerge() const {
    // When the switch does not go through, neither the label nor the listeners are touched.
    if (!Menu::SwitchAutoMerge()) return;
    // Read after the switch, so the label and the event both carry the new state.
    const bool running = Game::instance->DoingAutoMerge();
    SetupAutoMergeButton(running);
    EventDispatcher::Instance().Dispatch(EventName::DOING_AUTO_MERGE, running);
}

void TestToolUI::SetupAutoMergeButton(bool isActive) const {
    Menu::LabelAutoMergeButton(*autoMergeBtn, isActive);
}

void TestToolUI::OnEnable() {
    // Merging may have been switched elsewhere while the panel was off.
    SetupAutoMergeButton(Game::instance->DoingAutoMerge());
}
