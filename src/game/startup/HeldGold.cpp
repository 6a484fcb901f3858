#include "game/startup/HeldGold.h"

#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "game/startup/SessionSettings.h"
#include "platform/objects/Scene.h"

// A popup that another covers is inactive, and one that has closed has no listener.
SecuredDouble HeldGold::Total() {
    double gold = SessionSettings::PendingOfflineGold();
    for (const CollectGoldPopup* const popup : Scene::FindAll<CollectGoldPopup>(Among::All)) {
        if (popup->Listener()) gold += popup->Gold();
    }
    for (const GoldBoxDropedPopup* const popup : Scene::FindAll<GoldBoxDropedPopup>(Among::All)) {
        if (popup->Listener()) gold += popup->GoldOffTheBoard();
    }
    return gold;
}
