#pragma once

#include "platform/sdk/AdSdk.h"
#include "services/ads/AbstractMediation.h"

// The adapter over the AdSdk. Its key and its three ad units are settings.
class MAX : public AbstractMediation {
public:
    explicit MAX(AdSdk& sdk = AdSdk::Current());

    // Starts the SDK alone, for a game that shows no ads through it.
    static void InitNoMediation();

    // The completion runs inside the SDK's start-up report.
    void Initialize(Action completion) override;

    bool HasUserConsent() const override { return sdk.HasUserConsent(); }
    void SetHasUserConsent(bool consent) override { sdk.SetHasUserConsent(consent); }

    void LoadBanner(Mediation::BannerPosition position) override;
    void ShowBanner() override { sdk.ShowBanner(BannerAdUnit); }
    void HideBanner() override { sdk.HideBanner(BannerAdUnit); }
    void DestroyBanner() override { sdk.DestroyBanner(BannerAdUnit); }

    bool IsInterstitialAvailable() const override { return sdk.IsReady(Kind::Interstitial, InterstitialAdUnit); }
    void LoadInterstitial() override { sdk.Load(Kind::Interstitial, InterstitialAdUnit); }
    void ShowInterstitial() override { sdk.Show(Kind::Interstitial, InterstitialAdUnit); }

    bool IsRewardedAvailable() const override { return sdk.IsReady(Kind::Rewarded, RewardedVideoAdUnit); }
    void LoadRewarded() override { sdk.Load(Kind::Rewarded, RewardedVideoAdUnit); }
    void ShowRewarded() override { sdk.Show(Kind::Rewarded, RewardedVideoAdUnit); }

private:
    using Kind = AdSdk::Kind;

    static void StartSdk(AdSdk& sdk);
    void ListenToBanners();
    void ListenToInterstitials();
    void ListenToRewardedAds();
    void OnInitialized(AdSdk::ConsentDialog consentDialog);

    AdSdk& sdk;
    const std::string BannerAdUnit;
    const std::string InterstitialAdUnit;
    const std::string RewardedVideoAdUnit;
    Action initCallback;
};
