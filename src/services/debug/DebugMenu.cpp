/*
 * Opens the debug popup and passes its commands on to the ad SDK and to Cheats.
 */
#include "services/debug/DebugMenu.h"

#include "game/board/Board.h"
#include "game/startup/Globals.h"
#include "platform/sdk/AdSdk.h"
#include "presentation/frames/HUD1.h"
#include "services/debug/Cheats.h"

void DebugMenu::Open() {
    // The popup stays shut during a prestige.
    if (!Globals::IsPrestiging()) HUD1::instance->Show(*this, true, {}, false, true);
}

void DebugMenu::ShowMaxDebugger() const {
    AdSdk::Current().ShowDebugger();
}

void DebugMenu::AddCannon() const {
    // With no card revealed the level is below 1, which AddCard turns away.
    Cheats::AddCard(Board::Instance().MaxCardLevel());
}

void DebugMenu::AddPig() const {
    Cheats::AddGoldBox();
}
