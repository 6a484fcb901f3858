// The catalogue of events: the name and the parameters of each.
#include <algorithm>
#include <cmath>

#include "economy/achievements/Achievement.h"
#include "foundation/util/Logger.h"
#include "platform/sdk/GameMetricsSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "presentation/localization/LocalizedResource.h"
#include "presentation/localization/Localizer.h"
#include "services/analytics/Analytics.h"

namespace {

using Parameters = SocialSdk::Parameters;

constexpr const char* CONTENT_ID = "fb_content_id";
constexpr int MAX_RATING = 5;

std::string InDefaultCategory(std::string_view name) {
    return Format("{0}:{1}", Analytics::CATEGORY_DEFAULT, name);
}

// Until the social SDK is initialized the event is dropped here, not kept for later. A caller may
// still have sent the same event elsewhere, as LogEvent and NewLogEvent do.
void LogSocialIfReady(std::string_view name, Analytics::Value value, const std::optional<Parameters>& parameters) {
    SocialSdk& social = SocialSdk::Current();
    if (social.IsInitialized()) social.LogAppEvent(name, value, parameters);
}

// These events go to the social SDK alone. Without a value argument the event carries no number.
void LogStandard(std::string_view name, const Parameters& parameters, Analytics::Value value = {}) {
    SocialSdk::Current().LogAppEvent(name, value, parameters);
}

// Sets the bit, and tells whether it was clear.
bool ClaimBit(int& bits, size_t index) {
    // The exchange stores the bit and hands back the old bits, which decide the answer. With bits
    // 1 and index 1 the bit is 2: bits becomes 3, the old 1 has no 2 in it, and the result is
    // true. A second call finds 3 and gives false. The index has to stay below the width of an
    // int.
    const int bit = 1 << index;
    return !(std::exchange(bits, bits | bit) & bit);
}

}  // namespace

void Analytics::LogEvent(std::string_view name) {
    LogEvent_(name);
    LogSocialIfReady(name, std::nullopt, std::nullopt);
}

void Analytics::LogEvent(std::string_view name, std::string_view contentId) {
    LogEvent_(name, contentId);
    LogSocialIfReady(name, std::nullopt, Parameters{{CONTENT_ID, std::string(contentId)}});
}

// Only the name for the game metrics gets the default category in front; the social SDK receives
// it bare, with the same value.
void Analytics::NewLogEvent(std::string_view name, float value) {
    GameMetricsSdk::Current().DesignEvent(InDefaultCategory(name), value);
    LogSocialIfReady(name, value, std::nullopt);
}

// The check covers the whole request event, so before the social SDK is initialized nothing goes
// through LogEvent_ either.
void Analytics::LogAdRequest(Mediation::AdType type) {
    if (SocialSdk::Current().IsInitialized()) LogEvent(Format("REQUEST_{0}", type));
}

// Sends one event for the type and one without it, so that a step can be counted over all types
// without adding them up.
void Analytics::LogVideoStep(VideoType type, std::string_view step) {
    LogEvent(Format("VIDEO_{0}_{1}", type, step));
    LogEvent(Format("VIDEO_{0}", step));
}

// A bit belongs to a position in marks, not to a number of minutes, so reordering the marks
// changes what bits already set stand for. The caller has to hand in the same bits again to keep a
// mark from being reported twice. With marks 5, 10, 20, bits 0 and 12 minutes, the first two
// events go out and bits becomes 3.
void Analytics::ReportTimePlayed(std::span<const int> marks, float minutes, int& bits) {
    for (size_t i = 0; i < marks.size(); ++i) {
        // The time is compared first, because ClaimBit sets the bit even when nothing is then
        // logged.
        if (minutes >= float(marks[i]) && ClaimBit(bits, i)) {
            const std::string name = Format("PLAYED_{0}_MINS", marks[i]);
            LogEvent(name);
            Logger::Debug("Reported " + name);
        }
    }
}

void Analytics::ReportDaysRetained(std::span<const int> days, float daysSinceInstall, int& bits) {
    for (size_t i = 0; i < days.size(); ++i) {
        // Only the exact day counts, unlike the marks of time played, which are caught up later.
        // With days 1, 3, 7, an age of 3.6 is floored to 3 and logs DAY_3_RETAINED; if no call
        // comes during day 3, that event is never sent.
        const bool today = std::floor(daysSinceInstall) == float(days[i]);
        if (today && ClaimBit(bits, i)) LogEvent(Format("DAY_{0}_RETAINED", days[i]));
    }
}

void Analytics::LogEventCategory(std::string_view category, std::string_view name) {
    GameMetricsSdk::Current().DesignEvent(Format("{0}:{1}", category, name), std::nullopt);
}

// The parameter becomes one more level of the name: category A, name B and parameter C give A:B:C.
void Analytics::LogEventCategory(std::string_view category, std::string_view name, std::string_view param) {
    LogEventCategory(category, Format("{0}:{1}", name, param));
}

// This overload reaches the game metrics only. The value becomes a float, which holds whole
// numbers exactly up to 16,777,216 and rounds many of those above.
void Analytics::LogEvent(std::string_view name, int64_t value) {
    GameMetricsSdk::Current().DesignEvent(InDefaultCategory(name), float(value));
}

void Analytics::LogCompletedTutorial(const std::string& contentId, bool success) {
    LogStandard("fb_mobile_tutorial_completion", {{CONTENT_ID, contentId}, {"fb_success", success ? 1 : 0}});
}

void Analytics::LogAchievedLevel(const std::string& level) {
    LogStandard("fb_mobile_level_achieved", {{"fb_level", level}});
}

void Analytics::LogUnlockAchievement(const std::string& description, int stars) {
    LogStandard("fb_mobile_achievement_unlocked", {{"fb_description", description}, {"stars", stars}});
}

// The rating travels as the value of the event and the top of the scale as a parameter, so a 4 can
// be read as 4 out of 5.
void Analytics::LogRate(int value) {
    LogStandard("fb_mobile_rate", {{"fb_max_rating_value", MAX_RATING}}, float(value));
}

void Analytics::LogEvent(ProviderFlags mask, std::string_view name, const std::string& key, const std::string& value) {
    LogEvent(mask, name, std::nullopt, Entries{{key, value}});
}

void Analytics::LogInterstitialShown(const OptionalText& context, ProviderFlags mask) {
    // Data is spelled out because Entries and nullopt have no common type for the conditional.
    // Without a context the event has no data at all, rather than an empty list.
    LogEvent(mask, EventInterstitialShown, std::nullopt, context ? Data(Entries{{"context", *context}}) : std::nullopt);
}

void Analytics::LogVideoShown(VideoType type, ProviderFlags mask) {
    LogEvent(mask, Format(EventTypedRewardedShown, type), std::nullopt, std::nullopt);
    LogEvent(mask, EventRewardedShown, std::nullopt, std::nullopt);
}

void Analytics::LogVideoClicked(VideoType type, ProviderFlags mask) {
    LogEvent(mask, Format(EventTypedRewardedClicked, type), std::nullopt, std::nullopt);
    LogEvent(mask, EventRewardedClicked, std::nullopt, std::nullopt);
}

// Logs the typed event and then the general one; the count goes with the general one only.
void Analytics::LogVideoCompleted(VideoType type, int count, ProviderFlags mask) {
    LogEvent(mask, Format(EventTypedRewardedCompleted, type), std::nullopt, std::nullopt);
    LogEvent(mask, EventRewardedCompleted, "count", ToText(count));
}

// There is no typed event here; the type is told as the context of the general one.
void Analytics::LogNoVideoFilled(VideoType type, ProviderFlags mask) {
    LogEvent(mask, EventRewardedNoFilled, "context", ToString(type));
}

void Analytics::LogCompletedRegistration(const std::string& method) {
    LogEvent("Completed Registration", "method", method);
}

void Analytics::LogCompletedTutorial(const std::string& step) {
    LogEvent("Completed Tutorial", "step", step);
}

void Analytics::LogUnlockAchievement(const std::string& id, const std::string& description, int stars) {
    LogEvent("Unlock Achievement", std::nullopt,
             Entries{{"achievement", id}, {"description", description}, {"stars", ToText(stars)}});
}

// The data is taken by value, so the level is written into a copy and the caller's entries stay as
// they were.
void Analytics::LogLevel(ProviderFlags mask, const std::string& levelId, std::string_view name, Value value,
                         Data data) {
    // Absent data becomes an empty list, which gives the level a place to go.
    Entries& entries = data ? *data : data.emplace();
    const auto level = std::ranges::find(entries, "level", &Entries::value_type::first);
    if (level == entries.end()) {
        entries.emplace_back("level", levelId);
    } else {
        // An existing level entry is overwritten, so the key is not sent twice. Entries level=3
        // and moves=12 with levelId 7 go out as level=7 and moves=12.
        level->second = levelId;
    }
    LogEvent(mask, name, value, data);
}

void Analytics::OnAchievementCollected(int totalStars, const Achievement& achievement) {
    Logger::DebugFormat("Analytics::OnAchievementCollected {0} {1}", totalStars, achievement.id);
    // The total has to equal a listed number exactly, so a total that jumps past one does not log
    // its event.
    if (std::ranges::count(CollectAchievementEvents, totalStars)) {
        LogEvent(Format("UNLOCK_{0}_ACHIEVEMENTS", totalStars));
    }
    // The description comes from the default resource, so that one achievement is reported with
    // the same text whatever language the game is shown in.
    const LocalizedResource& english = Localizer::Instance().DefaultResource();
    LogUnlockAchievement(english.GetString(achievement.descriptionKey.key), achievement.StarsPassed());
}
