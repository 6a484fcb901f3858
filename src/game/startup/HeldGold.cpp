#include "game/startup/HeldGold.h"

#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "game/startup/SessionSettings.h"
#include "presentation/frames/HUD1.h"

// Each is the HUD's one popup of its kind. A popup that another covers is inactive, and one that has closed has no
// listener.
SecuredDouble HeldGold::Total() {
    double gold = SessionSettings::PendingOfflineGold();
    if (!HUD1::instance) return gold;
    if (const CollectGoldPopup* const popup = HUD1::instance->collectGoldPopup; popup && popup->Listener()) {
        gold += popup->Gold();
    }
    if (const GoldBoxDropedPopup* const popup = HUD1::instance->goldBoxDropedPopup; popup && popup->Listener()) {
        gold += popup->GoldOffTheBoard();
    }
    return gold;
}
