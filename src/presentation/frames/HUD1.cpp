#include "presentation/frames/HUD1.h"

#include "economy/prestige/ArtifactAndPrestigePopup.h"
#include "economy/prestige/ConfirmPopup.h"
#include "economy/prestige/MoreBeanPopup.h"
#include "economy/prestige/PrestigeAskPopup.h"
#include "game/startup/Globals.h"
#include "game/startup/QuitGamePopup.h"
#include "platform/input/Input.h"
#include "platform/reflection/TypeInfo.h"
#include "presentation/frames/GameConfirmPopup.h"
#include "presentation/frames/NoticePopup.h"
#include "presentation/frames/NotificationPopup.h"
#include "presentation/frames/Tutorial.h"

const TypeInfo& HUD1::Type() {
    // clang-format off
    static const TypeInfo type(typeid(HUD1), {
        // Messages and questions
        AutoAssign("notificationPopup", &HUD1::notificationPopup),
        AutoAssign("noticePopup", &HUD1::noticePopup),
        AutoAssign("gameConfirmPopup", &HUD1::gameConfirmPopup),
        AutoAssign("tutorial", &HUD1::tutorial),

        // New cards

        // Shops

        // Boxes, offline gold and videos

        // Power-ups and achievements

        // Prestige and quitting
        AutoAssign("artifactAndPrestigePopup", &HUD1::artifactAndPrestigePopup),
        AutoAssign("moreBeanPopup", &HUD1::moreBeanPopup),
        AutoAssign("prestigeAskPopup", &HUD1::prestigeAskPopup),
        AutoAssign("confirmPopup", &HUD1::confirmPopup),
        AutoAssign("quitGamePopup", &HUD1::quitGamePopup),

        // Settings and what opens from them
    });
    // clang-format on
    return type;
}

void HUD1::OnAwake() {
    instance = this;
    // TODO(shops): cardShopPopup->Init();

    artifactAndPrestigePopup->Init();
}

void HUD1::OnUpdate() {
    if (!Input::BackReleased() || Current()) return;
    // TODO(boxes): while the lucky-box reveal is open, close it and return. Also add OnPause (offline-gold panel) and
    // ShowGoldBoxPopUp.

    if (Globals::arena && !Globals::IsPrestiging()) ShowQuitGamePopup();
}

// Messages and questions

void HUD1::ShowNotification(std::string_view header, std::string_view status, bool dismissCurrent) {
    notificationPopup->UpdateUI(header, status);
    Show(*notificationPopup, true, {}, dismissCurrent, true);
}

void HUD1::ShowNoticePopup(const std::string& info) {
    Open(*noticePopup, info);
}

void HUD1::ShowGameConfirmPopup(std::string_view header, std::string_view status, Action actionYes, Action actionNo) {
    Open(*gameConfirmPopup);
    gameConfirmPopup->UpdateUI(header, status, std::move(actionYes), std::move(actionNo));
}

void HUD1::ShowTutorial() {
    Show(*tutorial, false, {}, true, true);
}

// New cards

// Shops

// Boxes, offline gold and videos

// Power-ups and achievements

// Prestige and quitting

void HUD1::ShowArtifactAndPrestige() {
    Open(*artifactAndPrestigePopup);
}

void HUD1::ShowMoreBeanPopup() {
    Open(*moreBeanPopup);
}

void HUD1::ShowPrestigeAskPopup() {
    Open(*prestigeAskPopup);
}

void HUD1::ShowPrestigeAskPopup(bool prestigePlus) {
    ShowPrestigeAskPopup();
    prestigeAskPopup->SetPrestigePlus(prestigePlus);
}

void HUD1::ShowConfirmPopup(const std::string& info) {
    Open(*confirmPopup, info);
}

void HUD1::ShowQuitGamePopup() {
    Open(*quitGamePopup);
}

// Settings and what opens from them
