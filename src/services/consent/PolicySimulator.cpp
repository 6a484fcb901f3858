/*
 * Shows whether the consent factor is restricted and whether a rewarded ad is ready, and lets a
 * tester flip the factor. Awake fills both texts; after that the ad text follows the events heard
 * between OnEnable and OnDisable, while the policy text waits for a call to OnPolicyChanged.
 */
#include "services/consent/PolicySimulator.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Text.h"
#include "services/ads/Mediation.h"

namespace {

constexpr std::string_view AD_EVENTS[] = {EventName::INCENTIVIZED_AVAILABLE, EventName::INCENTIVIZED_RESULT_COMPLETE};

// A factor of 0.5 counts as restricted, one of exactly 1 does not.
bool Restricted() {
    return Formular::Instance().Policy()->Value().AsFloat() < 1;
}

}  // namespace

void PolicySimulator::ChangePolicy() const {
    Restricted() ? Formular::Instance().UnrestrictPolicy() : Formular::Instance().RestrictPolicy();
}

void PolicySimulator::OnPolicyChanged() const {
    policyOnOff->SetText(Restricted() ? "Restricted: ON" : "Restricted: OFF");
}

void PolicySimulator::CheckAds() const {
    adsAvailable->SetText("Ads Available ? " + ToText(Mediation::IsRewardedAvailable()));
}

void PolicySimulator::Awake() {
    OnPolicyChanged();
    CheckAds();
    adsAvailable->Owner().Parent()->SetActive(false);
}

void PolicySimulator::OnEnable() {
    for (const auto key : AD_EVENTS) EventDispatcher::Instance().AddListener(key, {this, &PolicySimulator::CheckAds});
}

// Takes off the same pairs of key and method that OnEnable added, so that enabling again does not
// stack listeners.
void PolicySimulator::OnDisable() {
    for (const auto key : AD_EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &PolicySimulator::CheckAds});
}
