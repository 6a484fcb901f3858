#include "game/startup/QuitGamePopup.h"

#include "foundation/util/Logger.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/Globals.h"
#include "services/device/Utils.h"
#include "presentation/effects/CoinStore.h"

void QuitGamePopup::OnQuitButtonClicked() {
    Logger::DebugFormat("Quit game, pending coin = {0}", Globals::coinStore->PendingCoin());
    if (!Globals::arena || Globals::IsPrestiging()) return Dismiss(true);

    Bootstrap::BankPendingCoins();
    Bootstrap::SaveDataImmediately();
    Bootstrap::ScheduleNotifications();
    Utils::FinishActivity();
}
