#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/sdk/AdSdk.h"

// The ad network of the desktop game, which needs no network: an ad loads after a moment and is nothing but a
// countdown. This is also the model of the screen that shows it. A kind that the settings switch off never fills, and
// neither does a banner.
class PlaceholderAds : public AdSdk, public Tracked {
public:
    static constexpr float LOAD_SECONDS = 0.5f;
    static constexpr float REWARDED_SECONDS = 5;
    static constexpr float INTERSTITIAL_SECONDS = 3;

    static constexpr int ERROR_NO_FILL = -1;
    static constexpr int ERROR_CANNOT_DISPLAY = -2;

    static PlaceholderAds& Instance();

    PlaceholderAds();

    void SetKey(const std::string&) override {}
    void Initialize() override;

    bool HasUserConsent() const override { return userConsent; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}

    bool IsReady(Kind kind, const std::string& unit) const override;
    void Load(Kind kind, const std::string& unit) override;
    void Show(Kind kind, const std::string& unit) override;

    void ShowDebugger() override;

    // For the ad's screen. The countdown runs in real time, while frames run; at 0 the ad stays until it is closed.
    bool Showing() const { return showing.has_value(); }
    Kind ShowingKind() const { return showing.value().kind; }
    float SecondsLeft() const { return showing ? showing->secondsLeft : 0; }
    void Close();
    Event<> ShowingChanged;

    // For tests.
    void FailLoads(Kind kind, int count) { slots[int(kind)].loadsToFail = count; }
    void FailDisplays(Kind kind, int count) { slots[int(kind)].displaysToFail = count; }

private:
    struct Slot {
        std::optional<std::string> loadedUnit;
        bool loading = false;
        int loadsToFail = 0;
        int displaysToFail = 0;
    };

    struct Playback {
        Kind kind;
        std::string unit;
        float secondsLeft;
    };

    struct Pending {
        double dueAt;
        Action work;
    };

    void OnFrame();
    void CountDown();
    void AfterAMoment(Action work);
    void FinishLoad(Kind kind, const std::string& unit);
    const FullScreenReports& ReportsOf(Kind kind) const { return kind == Kind::Rewarded ? rewarded : interstitial; }

    bool userConsent = false;
    std::array<Slot, 2> slots;
    std::optional<Playback> showing;
    std::vector<Pending> pending;  // earliest first
};
