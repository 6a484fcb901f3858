/*
 * Listens to the ad events from enable to disable, and on each one switches between two objects,
 * of which one is active at a time.
 */
#include "services/ads/WatchVideoButton.h"

#include "foundation/events/EventDispatcher.h"
#include "services/ads/Mediation.h"

namespace {

// Subscribing and unsubscribing both walk this list, so an event added here is covered in both.
constexpr std::string_view AD_EVENTS[] = {EventName::INCENTIVIZED_RESULT_COMPLETE, EventName::INCENTIVIZED_AVAILABLE,
                                          EventName::INCENTIVIZED_EXPIRED, EventName::INCENTIVIZED_CHANGED};

}  // namespace

void WatchVideoButton::OnAdsChanged() {
    const bool ready = Mediation::IsRewardedAvailable();
    videoAvailable->SetActive(ready);
    videoNoAvailable->SetActive(!ready);
}

void WatchVideoButton::OnEnable() {
    for (const auto key : AD_EVENTS)
        EventDispatcher::Instance().AddListener(key, {this, &WatchVideoButton::OnAdsChanged});
    // Events sent while the button was disabled were missed, so the state is read afresh.
    OnAdsChanged();
}

void WatchVideoButton::OnDisable() {
    for (const auto key : AD_EVENTS)
        EventDispatcher::Instance().RemoveListener(key, {this, &WatchVideoButton::OnAdsChanged});
}
