/*
 * Checks what a cheat asks for and passes it to the running Game.
 */
#include "services/debug/Cheats.h"

#include "foundation/util/Logger.h"
#include "game/board/Game.h"
#include "game/startup/Constants.h"
#include "platform/objects/Random.h"

void Cheats::AddCard(int level, bool mysterious) {
    // Tested before the cut below, which only lowers a level and would let 0 through.
    if (level < 1 || Board::Instance().IsFull()) return;
    level = std::min(level, Constants::MAX_CARD_LEVEL);
    Logger::DebugFormat("Adding a card of level {0}", level);
    Game::instance->AddNewCardLevel(level, mysterious);
}

void Cheats::AddGoldBox() {
    // 50 and above give a chest, 0 to 49 a normal box.
    Game::instance->AddGoldBox(Random::Range(0, 99) >= 50 ? GoldBoxType::Chest : GoldBoxType::Normal);
}
