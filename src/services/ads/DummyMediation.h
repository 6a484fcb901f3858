#pragma once

#include "services/ads/AbstractMediation.h"

// The adapter of a game without ads: it starts up like any other and never has anything to show.
class DummyMediation : public AbstractMediation {
public:
    void Initialize(Action completion) override;

    bool HasUserConsent() const override { return userConsent; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }

    void LoadBanner(Mediation::BannerPosition) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    bool IsInterstitialAvailable() const override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}

    bool IsRewardedAvailable() const override { return false; }
    void LoadRewarded() override {}
    void ShowRewarded() override {}

private:
    bool userConsent = false;
};
