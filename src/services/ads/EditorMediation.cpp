/*
 * Plays the part of an ad network with mock ads: each MockCanvas callback is turned into the
 * adapter's own reports. Initialization completes after a delay, and the availability of rewarded
 * videos is a static switch that showing one turns off.
 */
#include "services/ads/EditorMediation.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/util/Executor.h"
#include "platform/objects/EngineState.h"
#include "services/ads/MockCanvas.h"

namespace {

constexpr float START_UP_SECONDS = 1;

struct State {
    std::optional<bool> rewardedVideoAvailable;
};

}  // namespace

bool EditorMediation::RewardedVideoAvailableStatic() {
    return EngineState<State>().rewardedVideoAvailable.value_or(false);
}

void EditorMediation::SetRewardedVideoAvailableStatic(bool available) {
    // The old value may be empty, which equals neither true nor false, so the first call posts the
    // event even when it sets false.
    if (std::exchange(EngineState<State>().rewardedVideoAvailable, available) == available) return;
    EventDispatcher::Instance().Dispatch(EventName::INCENTIVIZED_CHANGED);
}

void EditorMediation::Initialize(Action completion) {
    initCallback = std::move(completion);
    Executor::Delay(START_UP_SECONDS, [this] {
        // Set before the completion runs, so that code started by it can already read the answer.
        isGdprApplicable = true;
        std::exchange(initCallback, {})();
    });
}

void EditorMediation::ShowBanner() {
    MockCanvas::ShowBanner();
}

void EditorMediation::HideBanner() {
    MockCanvas::HideBanner();
}

void EditorMediation::ShowInterstitial() {
    MockCanvas::ShowInterstitial([this] { OnInterstitialDismissed(""); });
}

void EditorMediation::ShowRewarded() {
    SetRewardedVideoAvailableStatic(false);
    // The reward has to be reported before the dismissal, because Mediation settles the request at
    // the dismissal by what it has received until then.
    const auto complete = [this] {
        OnRewardedAdReceivedReward("", {"Gold", 1});
        OnRewardedAdDismissed("");
    };
    MockCanvas::ShowIncentivized(complete, [this] { OnRewardedAdDismissed(""); });
}
