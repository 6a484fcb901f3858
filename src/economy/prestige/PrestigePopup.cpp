/*
 * Drives the prestige tab: it repaints when enabled and on each change of stage, and its buttons
 * start a prestige or buy the plus. A plain prestige goes through another popup while relics are
 * unpaid, and straight to Globals otherwise. Buying the plus is static and needs no tab, so the
 * tab's own button adds just the call that tells the relic screen.
 */
#include "economy/prestige/PrestigePopup.h"

#include "economy/prestige/ArtifactAndPrestigePopup.h"
#include "economy/prestige/RelicReward.h"
#include "economy/shops/GemPrice.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Constants.h"
#include "game/startup/Globals.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"

using Kestrom::Settings;

void PrestigePopup::Prestige() {
    if (RelicReward::Unpaid() > 0) {
        HUD1::instance->ShowMoreBeanPopup();
    } else {
        Globals::Prestige();
    }
}

void PrestigePopup::PrestigePlus() {
    if (BuyPrestigePlus()) popup->OnPrestigePlus();
}

bool PrestigePopup::BuyPrestigePlus() {
    // The flag is tested first, so a run that has had its plus never gets as far as the gem check.
    if (Settings::DidPrestigePlus() || !GemPrice::Check(Constants::PrestigePlusGemCost)) return false;
    Settings::SetDidPrestigePlus(true);
    PreslessData::Instance().SpendGems(Constants::PrestigePlusGemCost);
    Globals::PrestigePlus();
    return true;
}

void PrestigePopup::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::CHANGE_RACE_LEVEL, {this, &PrestigePopup::UpdateUI});
    UpdateUI();
}

void PrestigePopup::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::CHANGE_RACE_LEVEL, {this, &PrestigePopup::UpdateUI});
}

void PrestigePopup::UpdateUI() {
    // With PrestigeStage at 50, stage 47 leaves 3 to go, and stage 50 or any later one allows the
    // prestige.
    const int stagesToGo = Constants::PrestigeStage - Settings::CurrentLevel();
    const bool allowed = stagesToGo <= 0;
    prestigeDisableBtn->SetActive(!allowed);
    prestigeBtn->SetActive(allowed);
    prestigePlusBtn->SetActive(allowed && !Settings::DidPrestigePlus());

    if (allowed) {
        beanBonus->SetText("+" + SecuredDouble(double(RelicReward::Unpaid())).FormattedString());
    } else {
        stagesLeft->SetText(Localizer::GetString("MORE.PRESTIGE_STAGES_LEFT", std::to_string(stagesToGo)));
        beanBonus->SetText("?");
    }
}
