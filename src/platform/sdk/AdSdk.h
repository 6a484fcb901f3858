#pragma once

#include <string>

#include "platform/objects/Event.h"

// What the game needs of an ad network. Every ad is named by its ad unit, and every outcome comes back as a report:
// the start-up one on the main thread, the others on any. A port implements this over its network's library.
class AdSdk {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class ConsentDialog { Unknown, Applies, DoesNotApply };
    enum class BannerPosition {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    using Report = Event<const std::string&>;        // ad unit
    using Failure = Event<const std::string&, int>;  // ad unit, error code

    struct BannerReports {
        Report Loaded;
        Failure LoadFailed;
        Report Clicked;
        Report Expanded;
        Report Collapsed;
    };

    struct FullScreenReports {
        Report Loaded;
        Failure LoadFailed;
        Report Displayed;
        Failure DisplayFailed;
        Report Hidden;
        Report Clicked;
    };

    struct Reward {
        std::string label;
        int amount = 0;
    };

    // The one that this build uses.
    static AdSdk& Current();

    virtual ~AdSdk() = default;

    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual bool IsReady(Kind kind, const std::string& unit) const = 0;
    virtual void Load(Kind kind, const std::string& unit) = 0;
    virtual void Show(Kind kind, const std::string& unit) = 0;

    // The network's own screen on its state, for developers.
    virtual void ShowDebugger() = 0;

    Event<ConsentDialog> Initialized;
    BannerReports banner;
    FullScreenReports interstitial;
    FullScreenReports rewarded;
    Event<const std::string&, const Reward&> RewardReceived;  // before that video's Hidden
};
