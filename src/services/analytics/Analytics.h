#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/Mediation.h"

class Achievement;

namespace Kestrom {
class AbstractAnalytics;
}

// The one entry point for analytics. It starts the three back ends, counts the play time, and holds the catalogue of
// events, grouped below by the route they take. The names are what the back ends' reports are built on, so they never
// change. Nothing is queued: an event that comes before a back end is ready is lost to it. Main thread only.
class Analytics {
public:
    enum ProviderFlags : int32_t {
        None = 0,
        Facebook = 1,
        Firebase = 2,
        GameAnalytics = 4,
        Tenjin = 8,
        Appsflyer = 16,
        KX = 32,
        All = 255,
        AllButTenjin = All & ~Tenjin
    };

    enum class ProgressStatus { None, Start, Fail, Complete };

    using OptionalText = std::optional<std::string>;
    using Value = std::optional<float>;
    using Entries = std::vector<std::pair<std::string, std::string>>;
    using Data = std::optional<Entries>;
    using VideoType = Mediation::VideoHandler::Type;

    class IProgress {
    public:
        virtual ~IProgress() = default;

        virtual OptionalText Progress01() const = 0;
        virtual OptionalText Progress02() const = 0;
        virtual OptionalText Progress03() const = 0;
    };

    class ILevel : public IProgress {
    public:
        virtual OptionalText AnalyticsID() const = 0;
    };

    static constexpr std::array CollectAchievementEvents{1, 3, 6, 9};
    static constexpr std::array TimePlayedEventMinutes{5, 30, 60, 180};
    static constexpr std::array DaysRetainedEvents{1, 3, 7};

    static constexpr const char* CONSENT_DIALOG_PREFIX = "CONSENT_DIALOG_";
    static constexpr const char* CATEGORY_DEFAULT = "Default Category";
    static constexpr const char* LUCKY_BOX_DROPPED = "LUCKY_BOX_DROPPED";
    static constexpr const char* LUCKY_BOX_OPENED = "LUCKY_BOX_OPENED";
    static constexpr const char* POWERUP_SPEED_BUTTON_CLICKED = "POWERUP_SPEED_BUTTON_CLICKED";
    static constexpr const char* MERGED_CARD = "MERGED_CARD";
    static constexpr const char* PRESTIGE = "PRESTIGE";
    static constexpr const char* EventInterstitialShown = "Interstitial Shown";
    static constexpr const char* EventRewardedNoFilled = "Rewarded No Filled";
    static constexpr const char* EventRewardedShown = "Total_VideoADs";
    static constexpr const char* EventTypedRewardedShown = "videoADs_{0}";
    static constexpr const char* EventRewardedClicked = "Total_VideoADs_Clicked";
    static constexpr const char* EventTypedRewardedClicked = "videoADs_{0}_Clicked";
    static constexpr const char* EventRewardedCompleted = "Total_VideoADs_Completed";
    static constexpr const char* EventTypedRewardedCompleted = "videoADs_{0}_Completed";
    static constexpr const char* EventLevelStarted = "Level Started";
    static constexpr const char* EventLevelInterupted = "Level Interupted";
    static constexpr const char* EventLevelFailed = "Level Failed";
    static constexpr const char* EventLevelAchieved = "Level Achieved";
    static constexpr const char* EventEarnCurrency = "Earn {0}";
    static constexpr const char* EventSpendCurrency = "Spend {0}";

    // The callback runs on the thread of whichever back end finishes last.
    static void Initialize(Action callback = {});
    static bool IsInitialized();
    static Kestrom::AbstractAnalytics* GetClient(ProviderFlags flag);
    static void GrantGdpr();
    static void RevokeGdpr();

    // Play time is the spans from a resume to a pause. Both calls report the play-time marks and retention days
    // reached.
    static void OnApplicationPause();
    static void OnApplicationResume();
    static float TimePlayedSeconds();
    static void SetTimePlayedSeconds(float seconds);
    static int TimePlayedReported();
    static void SetTimePlayedReported(int bits);
    static int DaysRetainedReported();
    static void SetDaysRetainedReported(int bits);
    static int64_t InstallTimeTicks();  // fixed by the first call
    static float DaysSinceInstall();
    static float HoursSinceInstall();

    // The direct route: a design event in the default category, and a social event once that SDK is initialised.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view contentId);
    static void NewLogEvent(std::string_view name, float value);
    static void LogMergedCard(int level) { NewLogEvent(MERGED_CARD, float(level)); }
    static void LogPrestige(int count) { NewLogEvent(PRESTIGE, float(count)); }
    static void LogInterstitialAdShow() { LogEvent("SHOW_INTERSTITIAL"); }
    static void LogInterstitialAdClicked() { LogEvent("CLICK_INTERSTITIAL"); }
    static void LogAdRequest(Mediation::AdType type);
    static void LogVideoPopup(VideoType type) { LogVideoStep(type, "POPUP"); }
    static void LogVideoPopupClickWatch(VideoType type) { LogVideoStep(type, "POPUP_CLICK_WATCH"); }
    static void LogVideoShow(VideoType type) { LogVideoStep(type, "SHOW"); }
    static void LogVideoClicked(VideoType type) { LogVideoStep(type, "CLICKED"); }
    static void LogVideoComplete(VideoType type) { LogVideoStep(type, "COMPLETE"); }
    static void LogVideoNotComplete(VideoType type) { LogVideoStep(type, "NOT_COMPLETE"); }
    // Bit i of `bits` says that entry i has been reported. A day that passes without a report is never reported.
    static void ReportTimePlayed(std::span<const int> marks, float minutes, int& bits);
    static void ReportDaysRetained(std::span<const int> days, float daysSinceInstall, int& bits);

    // Design events alone.
    static void LogEventCategory(std::string_view category, std::string_view name);
    static void LogEventCategory(std::string_view category, std::string_view name, std::string_view param);
    static void LogEvent_(std::string_view name) { LogEventCategory(CATEGORY_DEFAULT, name); }
    static void LogEvent_(std::string_view name, std::string_view param) {
        LogEventCategory(CATEGORY_DEFAULT, name, param);
    }
    static void LogEvent(std::string_view name, int64_t value);

    // The social SDK's standard events, sent whether or not it is initialised.
    static void LogCompletedTutorial(const std::string& contentId, bool success);
    static void LogAchievedLevel(const std::string& level);
    static void LogTopLevel(int level) { LogAchievedLevel(std::to_string(level)); }
    static void LogUnlockAchievement(const std::string& description, int stars);
    static void LogRate(int value);

    // A star was reached, which makes `totalStars` over all achievements. It takes both routes.
    static void OnAchievementCollected(int totalStars, const Achievement& achievement);

    // Through every ready adapter in the mask, or in All where there is none.
    static void LogEvent(ProviderFlags mask, std::string_view name, Value value, const Data& data);
    static void LogEvent(ProviderFlags mask, std::string_view name, const std::string& key, const std::string& value);
    static void LogEvent(std::string_view name, Value value, const Data& data) { LogEvent(All, name, value, data); }
    static void LogEvent(std::string_view name, const std::string& key, const std::string& value) {
        LogEvent(All, name, key, value);
    }
    static void LogInterstitialShown(const OptionalText& context, ProviderFlags mask);
    static void LogVideoShown(VideoType type, ProviderFlags mask);
    static void LogVideoClicked(VideoType type, ProviderFlags mask);
    static void LogVideoCompleted(VideoType type, int count, ProviderFlags mask);
    static void LogNoVideoFilled(VideoType type, ProviderFlags mask);
    static void LogCompletedRegistration(const std::string& method);
    static void LogCompletedTutorial(const std::string& step);
    static void LogUnlockAchievement(const std::string& id, const std::string& description, int stars);
    static void LogLevel(ProviderFlags mask, const std::string& levelId, std::string_view name, Value value, Data data);
    static constexpr auto LogLevelStart = &LogLevel;
    static constexpr auto LogLevelAchieved = &LogLevel;
    static constexpr auto LogLevelInterupted = &LogLevel;
    static constexpr auto LogLevelFailed = &LogLevel;

    // One level at a time is tracked, and timed by Update. The ILevel forms add a progress report.
    static void Update(float dt);
    static void OnLevelStarted(const OptionalText& levelId, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelInterupted(const OptionalText& levelId, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelFailed(const OptionalText& levelId, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelPassed(const OptionalText& levelId, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelStarted(const ILevel& level, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelInterupted(const ILevel& level, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelFailed(const ILevel& level, const Data& data = {}, ProviderFlags mask = All);
    static void OnLevelPassed(const ILevel& level, const Data& data = {}, ProviderFlags mask = All);

    // Through the adapters, ready or not.
    static void LogProgress(ProgressStatus status, const IProgress& progress, std::optional<int> score = {});
    static void LogEarnCurrency(const std::string& currency, int amount, const std::string& type, const std::string& id,
                                ProviderFlags mask = All);
    static void LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                                 const std::string& id, ProviderFlags mask = All);

private:
    static void OnInitialized(Kestrom::AbstractAnalytics& adapter);
    static void ReportMilestones();
    static void LogVideoStep(VideoType type, std::string_view step);
    static void EndLevel(std::string_view tag, const OptionalText& levelId, std::string_view event, Value value,
                         const Data& data, ProviderFlags mask);
    static void Log(std::string_view tag, std::string_view message);
    static void Error(std::string_view tag, std::string_view message);
};

std::string ToString(Analytics::ProgressStatus status);
