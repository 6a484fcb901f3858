#pragma once

#include "platform/serialization/Format.h"
#include "services/ads/IMediation.h"

// The base of the ad adapters. An adapter calls the protected callbacks, from any thread, when its network reports
// something: each logs at once and has the matching event raised on the main thread, one a frame and in order.
class AbstractMediation : public IMediation {
public:
    std::optional<bool> IsGdprApplicable() const final { return isGdprApplicable; }
    void GrantGdpr() override {}
    void RevokeGdpr() override {}

protected:
    virtual void OnInterstitialLoaded(const std::string& unit);
    virtual void OnInterstitialLoadFailed(const std::string& unit, const std::string& error);
    virtual void OnInterstitialDisplayed(const std::string& unit);
    virtual void OnInterstitialDisplayFailed(const std::string& unit, const std::string& error);
    virtual void OnInterstitialClicked(const std::string& unit);
    virtual void OnInterstitialDismissed(const std::string& unit);
    virtual void OnInterstitialExpired(const std::string& unit);

    virtual void OnRewardedAdLoaded(const std::string& unit);
    virtual void OnRewardedAdLoadFailed(const std::string& unit, const std::string& error);
    virtual void OnRewardedAdDisplayed(const std::string& unit);
    virtual void OnRewardedAdDisplayFailed(const std::string& unit, const std::string& error);
    virtual void OnRewardedAdClicked(const std::string& unit);
    virtual void OnRewardedAdDismissed(const std::string& unit);
    virtual void OnRewardedAdReceivedReward(const std::string& unit, const Mediation::Reward& reward);
    virtual void OnRewardedAdExpired(const std::string& unit);

    template <class... Args>
    void Log(std::string_view method, std::string_view format, const Args&... args) const {
        Write(false, method, Format(format, args...));
    }

    template <class... Args>
    void Error(std::string_view method, std::string_view format, const Args&... args) const {
        Write(true, method, Format(format, args...));
    }

    std::optional<bool> isGdprApplicable;

private:
    void Write(bool isError, std::string_view method, std::string_view message) const;
};
