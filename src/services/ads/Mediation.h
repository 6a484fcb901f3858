#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Delegate.h"

class IMediation;

// The one entry point for advertising. Features ask it for rewarded videos; it decides when an interstitial may show,
// reloads after failures, counts what was watched and tells the bus and the analytics. Main thread only. Its state
// outlives the scene.
class Mediation {
public:
    enum class AdType { Banner, Interstitial, Rewarded };
    enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

    // A request for a rewarded video. Exactly one of its two actions runs, once; either may be empty.
    struct VideoHandler {
        // What the video pays for. The names are part of the analytics events' names.
        enum class Type {
            NONE,
            UPGRADE_CARD,
            POWERUP_AUTO_MERGE,
            POWERUP_SPEED,
            POWERUP_DAMAGE,
            POWERUP_GOLD,
            POWERUP_X2_GOLD,
            POWERUP_RAND_CARD,
            BUY_CARD,
            GOLD_BOX_DROPED,
            HOLD_TAPPING,
            OFFLINE_X2,
            PRESTIGE
        };

        Type type = Type::NONE;
        Action onComplete;
        Action onNotComplete = {};
    };

    struct Reward {
        std::string ToString() const;

        std::string label;
        int amount = 0;
    };

    struct IInterstitialEventData {
        virtual ~IInterstitialEventData() = default;
    };

    // Decides whether this is a moment for an interstitial.
    class IInterstitialStrategy {
    public:
        virtual ~IInterstitialStrategy() = default;

        virtual bool ShouldShowInterstitial(const IInterstitialEventData* data) const = 0;
        virtual void OnInterstitialShown() = 0;
        virtual void OnRewardedBonus() = 0;
    };

    // Allows one when a whole interval has passed without an ad. The first interval begins after a delay.
    class InterstitialStrategyInterval : public IInterstitialStrategy {
    public:
        static constexpr double FirstDelaySeconds = 15;
        static constexpr double DefaultIntervalSeconds = 60;

        InterstitialStrategyInterval();

        bool ShouldShowInterstitial(const IInterstitialEventData* data) const override;
        void OnInterstitialShown() override;
        void OnRewardedBonus() override;

        double Interval = DefaultIntervalSeconds;

    private:
        double lastShownSeconds;
    };

    // Starts the ad network's adapter, or the one without ads (which needs the Executor) when the settings switch both
    // kinds off. Only the queries work before this.
    static void Initialize();
    static void Initialize(std::unique_ptr<IMediation> adapter);
    static bool SdkInitialized();
    static IMediation* MainMediation();

    // From the request to show an ad until it is dismissed or fails to display.
    static bool IsAdShowing();
    static bool ShouldShowAds();

    static bool IsRewardedAvailable();
    static void RequestRewardedVideo();
    // False when no video is loaded; onNotComplete has then run already.
    static bool ShowRewardedVideo(VideoHandler handler);
    static bool ShowRewardedVideo(VideoHandler::Type type, Action onComplete, Action onNotComplete = {});
    static int WatchVideoCount();

    static bool SupportInterstitial();
    static void SetSupportInterstitial(bool support);
    static IInterstitialStrategy* ActiveInterstitialStrategy();
    static void SetActiveInterstitialStrategy(std::unique_ptr<IInterstitialStrategy> strategy);
    static bool ShouldShowInterstitial();
    static bool IsInterstitialAvaliable();
    static bool CanShowInterstitial();
    // Shows an interstitial if one may and can show. `final` runs when it is over, or at once when there is none.
    static void TriggerInterstitialEvent(Action final);
    static void TriggerInterstitialEvent(const IInterstitialEventData* data, Action final);
    static void ShowInterstitial();
    static int WatchInterstitialCount();

    static bool SupportBanner();
    static void SetSupportBanner(bool support);
    static bool ShouldShowBanner();
    static void LoadBanner(BannerPosition position);
    static void ShowBanner(BannerPosition position);
    static void HideBanner();
    static void DestroyBanner();

    static bool GdprApplicable() { return false; }
    static void GrantGdpr();
    static void RevokeGdpr();
    static void OnGdprChanged();
};

// The member's name, or the number of a value that has none.
std::string ToString(Mediation::VideoHandler::Type type);
std::string ToString(Mediation::AdType type);
