#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/objects/Event.h"
#include "services/ads/Mediation.h"
#include "services/consent/IGdprAware.h"

// An event of an ad adapter, whose first argument is the ad unit. Each change replaces the whole list in one step, so
// any thread may add and remove handlers (but for those of Tracked receivers, which belong to the main thread).
template <class... Details>
class AdEvent {
public:
    using List = Event<const std::string&, const Details&...>;

    void operator+=(typename List::Handler handler) {
        Replace([&](List& changed) { changed += std::move(handler); });
    }
    void operator-=(const typename List::Handler& handler) {
        Replace([&](List& changed) { changed -= handler; });
    }

    List Handlers() const {
        const std::lock_guard guard(lock);
        return list;
    }

private:
    template <class Change>
    void Replace(Change change) {
        const std::lock_guard guard(lock);
        List changed = list;
        change(changed);
        list = std::move(changed);
    }

    mutable std::mutex lock;
    List list;
};

// All that Mediation knows of an ad network: it loads and shows ads, and tells what happened on the main thread.
class IMediation : public Kestrom::IGdprAware {
public:
    virtual void Initialize(Action completion) = 0;

    // Empty while the network has not said.
    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void LoadBanner(Mediation::BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedAvailable() const = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded() = 0;

    // A failure comes with its error text.
    AdEvent<> OnInterstitialLoadedEvent;
    AdEvent<std::string> OnInterstitialLoadFailedEvent;
    AdEvent<> OnInterstitialDisplayedEvent;
    AdEvent<std::string> OnInterstitialDisplayFailedEvent;
    AdEvent<> OnInterstitialClickedEvent;
    AdEvent<> OnInterstitialDismissedEvent;
    AdEvent<> OnInterstitialExpiredEvent;

    AdEvent<> OnRewardedAdLoadedEvent;
    AdEvent<std::string> OnRewardedAdLoadFailedEvent;
    AdEvent<> OnRewardedAdDisplayedEvent;
    AdEvent<std::string> OnRewardedAdDisplayFailedEvent;
    AdEvent<> OnRewardedAdClickedEvent;
    AdEvent<> OnRewardedAdDismissedEvent;
    AdEvent<Mediation::Reward> OnRewardedAdReceivedRewardEvent;
    AdEvent<> OnRewardedAdExpiredEvent;
};
