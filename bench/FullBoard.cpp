/*
 * Stages a save with one revealed card of each level, hands the staging to the Driver as a
 * callback, and lets the game run on from there.
 */
#include "FullBoard.h"

#include <ctime>

#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/board/Board.h"
#include "game/startup/Constants.h"
#include "platform/device/Preferences.h"
#include "platform/serialization/RecordTable.h"
#include "presentation/frames/Tutorial.h"

namespace {

void StageSaves(int stage) {
    std::vector<Card::Data> cards;
    std::vector<Board::CellData> cells;
    for (int i = 0; i < Constants::MAX_CARD_LEVEL; ++i) {
        cards.push_back({.level = i + 1, .revealed = true});
        // Card i has level i + 1 and stands in cell i, so both lists must grow together.
        cells.push_back({.cardIndex = i, .locked = false});
    }
    // The third value is the index of the last filled cell, one less than their number.
    const Board::Data board{Constants::MAX_ROWS, Constants::MAX_COLUMNS, int(cells.size()) - 1, cards, cells};
    PersistentDataStorage::Instance().Set(Board::_Key, StoredValue::From(board));
    PreslessData::Instance().SetTopCard(Constants::MAX_CARD_LEVEL);
    Kestrom::Settings::SetCurrentLevel(stage);
    // Without this the tutorial would count as not yet seen.
    Preferences::SetInt(Tutorial::SHOWN_KEY, 1);
}

}  // namespace

// The clock starts at the true time, so that the real program finds no absence in the saves.
FullBoard::FullBoard(int stage)
    : game({.dataDir = folder.Path(), .virtualUtc = double(std::time(nullptr))}, [stage] { StageSaves(stage); }) {
    game.Wait(10);
}
