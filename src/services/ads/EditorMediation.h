#pragma once

#include "services/ads/AbstractMediation.h"

// An ad adapter for development, whose ads are the mocks of the MockCanvas.
class EditorMediation : public AbstractMediation {
public:
    // False until it is set. A change is posted on the bus.
    static bool RewardedVideoAvailableStatic();
    static void SetRewardedVideoAvailableStatic(bool available);

    void Initialize(Action completion) override;
    bool HasUserConsent() const override { return userConsent; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }

    void LoadBanner(Mediation::BannerPosition) override {}
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }

    bool IsInterstitialAvailable() const override { return true; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return RewardedVideoAvailableStatic(); }
    void LoadRewarded() override {}
    void ShowRewarded() override;

private:
    bool userConsent = false;
    Action initCallback;
};
