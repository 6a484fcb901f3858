/*
 * Passes the adapter calls on to the AdSdk and forwards the SDK's reports to handlers such as
 * OnInterstitialLoaded. Initialize subscribes first and starts the SDK last; the start-up report
 * then records whether GDPR applies and runs the completion. Reports of full-screen ads go on to
 * Mediation's side, while those of banners are merely logged.
 */
#include "services/ads/MAX.h"

#include "foundation/util/Logger.h"
#include "platform/assets/AppSettings.h"

namespace {

AdSdk::BannerPosition ToSdkPosition(Mediation::BannerPosition position) {
    using From = Mediation::BannerPosition;
    using To = AdSdk::BannerPosition;
    switch (position) {
        case From::TopLeft: return To::TopLeft;
        case From::TopCenter: return To::TopCenter;
        case From::TopRight: return To::TopRight;
        case From::Centered: return To::Centered;
        case From::BottomLeft: return To::BottomLeft;
        case From::BottomRight: return To::BottomRight;
        // Covers BottomCenter itself as well as a value that has no case above.
        default: return To::BottomCenter;
    }
}

}  // namespace

MAX::MAX(AdSdk& sdk)
    : sdk(sdk),
      BannerAdUnit(AppSettings::Text("ad_unit_banner")),
      InterstitialAdUnit(AppSettings::Text("ad_unit_interstitial")),
      RewardedVideoAdUnit(AppSettings::Text("ad_unit_rewarded")) {}

void MAX::InitNoMediation() {
    // A log handler is all that is attached here: no adapter is created, and no ad reports are
    // listened to.
    AdSdk::Current().Initialized += [](AdSdk::ConsentDialog) { Logger::Debug("MAX.InitNoMediation finished"); };
    StartSdk(AdSdk::Current());
}

void MAX::Initialize(Action completion) {
    Log(__func__, "MAX starts initializing");
    // The completion and the handlers are in place before StartSdk, since a report raised during
    // the start would otherwise find nobody listening.
    initCallback = std::move(completion);
    sdk.Initialized += {this, &MAX::OnInitialized};
    ListenToBanners();
    ListenToInterstitials();
    ListenToRewardedAds();
    StartSdk(sdk);
}

void MAX::LoadBanner(Mediation::BannerPosition position) {
    sdk.CreateBanner(BannerAdUnit, ToSdkPosition(position));
}

// Both ways of starting go through here, so the key is set before the SDK's Initialize in either
// case.
void MAX::StartSdk(AdSdk& sdk) {
    sdk.SetKey(AppSettings::Text("ad_sdk_key"));
    sdk.Initialize();
}

void MAX::ListenToBanners() {
    // Makes a handler that logs the ad unit under the given name. It keeps the bare pointer, so
    // pass a string literal, which outlives the handler.
    const auto logAs = [this](const char* method) {
        return [this, method](const std::string& unit) { Log(method, "{0}", unit); };
    };
    sdk.banner.Loaded += logAs("OnBannerAdLoadedEvent");
    sdk.banner.LoadFailed +=
        [this](const std::string& unit, int code) { Log("OnBannerAdLoadFailedEvent", "{0}, {1}", unit, code); };
    sdk.banner.Clicked += logAs("OnBannerAdClickedEvent");
    sdk.banner.Expanded += logAs("OnBannerAdExpandedEvent");
    sdk.banner.Collapsed += logAs("OnBannerAdCollapsedEvent");
}

void MAX::ListenToInterstitials() {
    AdSdk::FullScreenReports& reports = sdk.interstitial;
    reports.Loaded += {this, &MAX::OnInterstitialLoaded};
    // The SDK reports a number where the adapter's events carry text, hence the conversion. The
    // lambda holds a bare this, so the adapter must be alive whenever the SDK reports.
    reports.LoadFailed += [this](const std::string& unit, int code) { OnInterstitialLoadFailed(unit, ToText(code)); };
    reports.Displayed += {this, &MAX::OnInterstitialDisplayed};
    reports.DisplayFailed +=
        [this](const std::string& unit, int code) { OnInterstitialDisplayFailed(unit, ToText(code)); };
    reports.Hidden += {this, &MAX::OnInterstitialDismissed};
    reports.Clicked += {this, &MAX::OnInterstitialClicked};
}

void MAX::ListenToRewardedAds() {
    AdSdk::FullScreenReports& reports = sdk.rewarded;
    reports.Loaded += {this, &MAX::OnRewardedAdLoaded};
    reports.LoadFailed += [this](const std::string& unit, int code) { OnRewardedAdLoadFailed(unit, ToText(code)); };
    reports.Displayed += {this, &MAX::OnRewardedAdDisplayed};
    reports.DisplayFailed +=
        [this](const std::string& unit, int code) { OnRewardedAdDisplayFailed(unit, ToText(code)); };
    // Hidden is the dismissal at which Mediation settles the request, so a reward counts for that
    // request when it is reported before this.
    reports.Hidden += {this, &MAX::OnRewardedAdDismissed};
    reports.Clicked += {this, &MAX::OnRewardedAdClicked};
    sdk.RewardReceived += [this](const std::string& unit, const AdSdk::Reward& reward) {
        OnRewardedAdReceivedReward(unit, {reward.label, reward.amount});
    };
}

void MAX::OnInitialized(AdSdk::ConsentDialog consentDialog) {
    Log(__func__, "MAX initialized");
    // Settled before the completion runs, so the code behind it can read the answer. Anything but
    // a clear yes or no empties the optional, which stands for "not said".
    switch (consentDialog) {
        case AdSdk::ConsentDialog::Applies: isGdprApplicable = true; break;
        case AdSdk::ConsentDialog::DoesNotApply: isGdprApplicable = false; break;
        default: isGdprApplicable.reset();
    }
    // The member is emptied before the call, so the completion is no longer held here while it
    // runs.
    std::exchange(initCallback, nullptr)();
}
