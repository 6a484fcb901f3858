/*
 * Allows an interstitial once more than Interval seconds have passed since the stored time, which
 * a shown interstitial or a rewarded bonus sets to now.
 */
#include "foundation/util/TimeUtils.h"
#include "services/ads/Mediation.h"

// The stored time starts in the future, so the first wait is both spans together: with a start at
// 1000, a first delay of 60 and an interval of 120, say, it is 1060 and the first ad may come
// after 1180.
Mediation::InterstitialStrategyInterval::InterstitialStrategyInterval()
    : lastShownSeconds(TimeUtils::CurrentSeconds() + FirstDelaySeconds) {}

bool Mediation::InterstitialStrategyInterval::ShouldShowInterstitial(const IInterstitialEventData*) const {
    return TimeUtils::CurrentSeconds() - lastShownSeconds > Interval;
}

void Mediation::InterstitialStrategyInterval::OnInterstitialShown() {
    lastShownSeconds = TimeUtils::CurrentSeconds();
}

void Mediation::InterstitialStrategyInterval::OnRewardedBonus() {
    lastShownSeconds = TimeUtils::CurrentSeconds();
}
