/*
 * Leaves the game on the player's word, banking the pending coins before the save so that the save
 * includes them.
 */
#include "game/startup/QuitGamePopup.h"

#include "foundation/util/Logger.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/GameSave.h"
#include "game/startup/Globals.h"
#include "presentation/effects/CoinStore.h"
#include "services/device/Utils.h"

void QuitGamePopup::OnQuitButtonClicked() {
    Logger::DebugFormat("Quit game, pending coin = {0}", Globals::coinStore->PendingCoin());
    // Without an arena, or during a prestige, nothing is banked or saved.
    if (!Globals::arena || Globals::IsPrestiging()) return Dismiss(true);

    Bootstrap::BankPendingCoins();
    GameSave::TryRun();  // a full disk must not keep the player in the game
    Bootstrap::ScheduleNotifications();
    Utils::FinishActivity();
}
