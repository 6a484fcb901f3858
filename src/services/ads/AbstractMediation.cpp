/*
 * Turns the callbacks of an ad network into a log line and an event. Each callback logs on the
 * thread that called it and then hands its arguments to RaiseLater, which queues the raising of
 * the matching event for the main thread. An adapter that overrides a callback must call this one
 * as well, or neither the line nor the event comes about.
 */
#include "services/ads/AbstractMediation.h"

#include "foundation/util/Logger.h"
#include "foundation/util/MainThreadExecutor.h"
#include "platform/objects/Guarded.h"

namespace {

constexpr std::string_view FAILURE = "{0}, error = {1}";

// The handlers are those of the moment when the main thread gets to it.
template <class... Details>
void RaiseLater(const AdEvent<Details...>& event, const std::string& unit, const Details&... details) {
    // The unit and the details are copied, since the caller's strings may be gone when this runs.
    // The event itself is held by reference, so the adapter has to outlive the queued work.
    MainThreadExecutor::Queue([&event, unit, details...] { event.Handlers()(unit, details...); });
}

}  // namespace

void AbstractMediation::OnInterstitialLoaded(const std::string& unit) {
    // Logged before queueing, so the line appears even if the main thread never gets to the event.
    Log(__func__, "{0}", unit);
    RaiseLater(OnInterstitialLoadedEvent, unit);
}

void AbstractMediation::OnInterstitialLoadFailed(const std::string& unit, const std::string& error) {
    Error(__func__, FAILURE, unit, error);
    RaiseLater(OnInterstitialLoadFailedEvent, unit, error);
}

void AbstractMediation::OnInterstitialDisplayed(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnInterstitialDisplayedEvent, unit);
}

void AbstractMediation::OnInterstitialDisplayFailed(const std::string& unit, const std::string& error) {
    Error(__func__, FAILURE, unit, error);
    RaiseLater(OnInterstitialDisplayFailedEvent, unit, error);
}

void AbstractMediation::OnInterstitialClicked(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnInterstitialClickedEvent, unit);
}

void AbstractMediation::OnInterstitialDismissed(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnInterstitialDismissedEvent, unit);
}

void AbstractMediation::OnInterstitialExpired(const std::string& unit) {
    // An expired ad is logged as an error, though it carries no error text.
    Error(__func__, "{0}", unit);
    RaiseLater(OnInterstitialExpiredEvent, unit);
}

void AbstractMediation::OnRewardedAdLoaded(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnRewardedAdLoadedEvent, unit);
}

void AbstractMediation::OnRewardedAdLoadFailed(const std::string& unit, const std::string& error) {
    Error(__func__, FAILURE, unit, error);
    RaiseLater(OnRewardedAdLoadFailedEvent, unit, error);
}

void AbstractMediation::OnRewardedAdDisplayed(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnRewardedAdDisplayedEvent, unit);
}

void AbstractMediation::OnRewardedAdDisplayFailed(const std::string& unit, const std::string& error) {
    Error(__func__, FAILURE, unit, error);
    RaiseLater(OnRewardedAdDisplayFailedEvent, unit, error);
}

void AbstractMediation::OnRewardedAdClicked(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnRewardedAdClickedEvent, unit);
}

// Says nothing of a reward: that comes separately, through OnRewardedAdReceivedReward.
void AbstractMediation::OnRewardedAdDismissed(const std::string& unit) {
    Log(__func__, "{0}", unit);
    RaiseLater(OnRewardedAdDismissedEvent, unit);
}

void AbstractMediation::OnRewardedAdReceivedReward(const std::string& unit, const Mediation::Reward& reward) {
    Log(__func__, "{0}, reward = {1}", unit, reward);
    RaiseLater(OnRewardedAdReceivedRewardEvent, unit, reward);
}

void AbstractMediation::OnRewardedAdExpired(const std::string& unit) {
    Error(__func__, "{0}", unit);
    RaiseLater(OnRewardedAdExpiredEvent, unit);
}

void AbstractMediation::Write(bool isError, std::string_view method, std::string_view message) const {
    // typeid(*this) yields the adapter's own class and not this base, so the line tells which
    // adapter reported.
    const std::string line = Format("{0}.{1}: {2}", TypeName(typeid(*this)), method, message);
    isError ? Logger::Error(line) : Logger::Debug(line);
}
