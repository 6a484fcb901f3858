/*
 * Shows what a prestige would give and starts it, in a plain or a plus form set by
 * SetPrestigePlus. The plain form offers a video bonus if a video is ready; with or without it,
 * the path ends in DoPrestige, which calls Globals::DoPrestige1 and leaves Globals::Prestige to a
 * delayed routine. The plus form is a purchase handled by PrestigePopup.
 */
#include "economy/prestige/PrestigeAskPopup.h"

#include <algorithm>

#include "economy/prestige/PrestigePopup.h"
#include "economy/prestige/RelicReward.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/GlobalExecutor.h"
#include "game/startup/ChangeSceneManager.h"
#include "game/startup/Globals.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"

using Kestrom::Settings;

namespace {

// The shortest wait; a scene change still in progress makes it longer.
constexpr float RECALL_SECONDS = 3;

// A prestige that was refused under a splash would leave the game locked for good.
Routine PrestigeAfterRecall() {
    co_await WaitSeconds(RECALL_SECONDS);
    while (ChangeSceneManager::instance->Status() != ChangeSceneStatus::Idle) co_await NextFrame();
    Globals::Prestige();
}

}  // namespace

void PrestigeAskPopup::SetPrestigePlus(bool prestigePlus) {
    prestigeData = Globals::GetPrestigeData();
    if (prestigePlus) {
        // The plus form replaces the starting level and gold with the current ones.
        prestigeData.startLevel = Settings::CurrentLevel();
        prestigeData.startingGold = Settings::GetCoins();
    } else if (Settings::DidPrestigePlus()) {
        // The count never drops below zero: 12 unpaid relics stay 12, and -3 become 0.
        prestigeData.relics = std::max<int64_t>(0, RelicReward::Unpaid());
    }

    countBean->SetText(std::to_string(int64_t(prestigeData.relics)));
    prestigeButton->SetActive(!prestigePlus);
    prestigePlusButton->SetActive(prestigePlus);
    description1->SetText(
        Localizer::GetString(prestigePlus ? "MORE.MORE_PRESTIGE_PLUS_DES1" : "MORE.MORE_PRESTIGE_DES1"));
    description2->SetText(
        Localizer::GetString(prestigePlus ? "MORE.MORE_PRESTIGE_PLUS_DES2" : "MORE.MORE_PRESTIGE_DES2"));
    prestigeTitle->SetText(Localizer::GetString(prestigePlus ? "MORE.PRESTIGE_PLUS" : "MORE.PRESTIGE"));
}

void PrestigeAskPopup::Prestige() {
    if (!VideoOffer::Ready()) return DoPrestige();

    // Uses the relics that SetPrestigePlus stored, so that call has to come first.
    const int64_t withBonus = RelicReward::WithVideoBonus(prestigeData.relics);
    HUD1::instance->ShowGameConfirmPopup(Localizer::GetString("MORE_CONFIRM_HEADER"),
                                         Localizer::GetString("MORE_CONFIRM_STATUS", std::to_string(withBonus)),
                                         {this, &PrestigeAskPopup::ShowVideo}, &DoPrestige);
}

void PrestigeAskPopup::PrestigePlus() {
    // The popup stays open when the purchase does not go through.
    if (PrestigePopup::BuyPrestigePlus()) Dismiss(true);
}

void PrestigeAskPopup::ToolTip() {
    toolTip->SetActive(true);
    toolTipText->SetText(Localizer::GetString("MORE_PRESTIGE_TOOLTIP"));
}

void PrestigeAskPopup::Update() {
    if (Input::PointerDown()) toolTip->SetActive(false);
}

void PrestigeAskPopup::ShowVideo() {
    // Captures nothing of the popup, so it can still run after the popup is dismissed.
    const auto onWatched = [] {
        PreslessData::Instance().SetEnableVideoBonusMilks(true);
        DoPrestige();
    };
    if (VideoOffer::Accept(VideoOffer::Type::PRESTIGE, onWatched, &DoPrestige)) Dismiss(false);
}

void PrestigeAskPopup::DoPrestige() {
    Globals::DoPrestige1();
    // The routine belongs to GlobalExecutor because this popup may be dismissed before the wait is
    // over.
    GlobalExecutor::instance->StartRoutine(PrestigeAfterRecall());
}
