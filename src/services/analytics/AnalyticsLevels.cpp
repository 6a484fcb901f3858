// The tracking of one level from its start to its end.
#include "platform/objects/EngineState.h"
#include "platform/serialization/Format.h"
#include "services/analytics/Analytics.h"

namespace {

// An empty trackingLevel means that no level is running. The time belongs to the level tracked
// last and outlives its end, until the next start.
struct Tracking {
    Analytics::OptionalText trackingLevel;
    float levelPlayedTime = 0;
};

Tracking& State() {
    return EngineState<Tracking>();
}

bool IsNamed(const Analytics::OptionalText& levelId) {
    return levelId && !levelId->empty();
}

}  // namespace

// Time counts only while a level is tracked, so what passes between levels is left out.
void Analytics::Update(float dt) {
    if (State().trackingLevel) State().levelPlayedTime += dt;
}

void Analytics::OnLevelStarted(const OptionalText& levelId, const Data& data, ProviderFlags mask) {
    Log("Analytics.OnLevelStart", ToText(levelId));
    // A level still being tracked is reported as an error, but the new one takes over all the
    // same.
    if (const OptionalText& tracked = State().trackingLevel) {
        Error("Analytics.OnLevelStarted", Format("Currently tracking {0}, while {1} starts", tracked, levelId));
    }
    if (IsNamed(levelId)) LogLevelStart(mask, *levelId, EventLevelStarted, std::nullopt, data);
    // Replacing the whole struct also sets the played time back to 0. Without a levelId nothing is
    // tracked, and Update adds nothing.
    State() = {.trackingLevel = levelId};
}

void Analytics::OnLevelInterupted(const OptionalText& levelId, const Data& data, ProviderFlags mask) {
    constexpr std::string_view TAG = "Analytics.OnLevelInterupted";
    Log(TAG, ToText(levelId));
    EndLevel(TAG, levelId, EventLevelInterupted, std::nullopt, data, mask);
}

void Analytics::OnLevelFailed(const OptionalText& levelId, const Data& data, ProviderFlags mask) {
    constexpr std::string_view TAG = "Analytics.OnLevelFailed";
    Log(TAG, ToText(levelId));
    EndLevel(TAG, levelId, EventLevelFailed, std::nullopt, data, mask);
}

// Passing is the one ending that sends the played time as the value of its event.
void Analytics::OnLevelPassed(const OptionalText& levelId, const Data& data, ProviderFlags mask) {
    constexpr std::string_view TAG = "Analytics.OnLevelPassed";
    Log(TAG, Format("{0}, play time {1}", levelId, State().levelPlayedTime));
    EndLevel(TAG, levelId, EventLevelAchieved, State().levelPlayedTime, data, mask);
}

void Analytics::OnLevelStarted(const ILevel& level, const Data& data, ProviderFlags mask) {
    OnLevelStarted(level.AnalyticsID(), data, mask);
    LogProgress(ProgressStatus::Start, level);
}

// An interruption logs no progress, while a start, a failure and a pass do.
void Analytics::OnLevelInterupted(const ILevel& level, const Data& data, ProviderFlags mask) {
    OnLevelInterupted(level.AnalyticsID(), data, mask);
}

void Analytics::OnLevelFailed(const ILevel& level, const Data& data, ProviderFlags mask) {
    OnLevelFailed(level.AnalyticsID(), data, mask);
    LogProgress(ProgressStatus::Fail, level);
}

void Analytics::OnLevelPassed(const ILevel& level, const Data& data, ProviderFlags mask) {
    OnLevelPassed(level.AnalyticsID(), data, mask);
    LogProgress(ProgressStatus::Complete, level);
}

// The common end of a level. The event goes out for the level named by the caller, even if another
// was tracked, and tracking stops in either case. With 5 tracked and 6 ending, the event names 6,
// nothing is tracked afterwards, and the mismatch is logged as an error. Without a levelId,
// tracking ends with neither event nor error.
void Analytics::EndLevel(std::string_view tag, const OptionalText& levelId, std::string_view event, Value value,
                         const Data& data, ProviderFlags mask) {
    if (IsNamed(levelId)) LogLevel(mask, *levelId, event, value, data);
    const OptionalText tracked = std::exchange(State().trackingLevel, std::nullopt);
    if (levelId && levelId != tracked) Error(tag, Format("Currently Tracking {0}, while passed {1}", tracked, levelId));
}
