/*
 * Keeps a label in step with the lucky boost. The bus events and a change of the random card
 * chance all lead to OnLuckyChanged, which reads the state afresh and takes nothing from the event
 * itself.
 */
#include "economy/powerups/LuckyBoostDisplay.h"

#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "game/battle/Formular.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"

namespace {

// OnEnable and OnDisable both go through this list, so an event added here is also removed.
constexpr std::string_view EVENTS[] = {EventName::CHANGE_LUCKY_BOOST, EventName::ON_LANGUAGE_CHANGED};

}  // namespace

void LuckyBoostDisplay::OnLuckyChanged() const {
    const Ref<PowerUpManager> manager = PowerUpManager::Instance();
    // Without a manager the label shows normal luck.
    const bool high = manager && manager->LuckyPowerUp().Activated();
    luckyBoostText->SetText(Localizer::GetString(high ? "PWUP.LUCKY_HIGH" : "PWUP.LUCKY_NORMAL"));
}

void LuckyBoostDisplay::OnEnable() {
    for (const auto key : EVENTS)
        EventDispatcher::Instance().AddListener(key, {this, &LuckyBoostDisplay::OnLuckyChanged});
}

void LuckyBoostDisplay::Start() {
    // Added here and not in OnEnable, which would add it again at each enabling.
    Formular::Instance().RandomCardChance()->Changed += {this, [this](IParameter&) { OnLuckyChanged(); }};
    OnLuckyChanged();
}

void LuckyBoostDisplay::OnDisable() {
    for (const auto key : EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &LuckyBoostDisplay::OnLuckyChanged});
}
