#include "game/startup/HeldGold.h"

#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "game/startup/SessionSettings.h"
#include "presentation/frames/HUD1.h"

// Every popup that is showing stands on the HUD's stack, a copy of one that was open already included, and only there:
// one that has closed has left it. The stack is a few entries, where walking the scene cost the save milliseconds.
SecuredDouble HeldGold::Total() {
    double gold = SessionSettings::PendingOfflineGold();
    if (!HUD1::instance) return gold;
    for (const MonoFrame* const frame : HUD1::instance->GetFrames()) {
        if (const auto* const popup = dynamic_cast<const CollectGoldPopup*>(frame)) gold += popup->Gold();
        if (const auto* const popup = dynamic_cast<const GoldBoxDropedPopup*>(frame)) gold += popup->GoldOffTheBoard();
    }
    return gold;
}
