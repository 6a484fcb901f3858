/*
 * Turns the game's events, progress and currency changes into the matching calls of the game
 * metrics SDK. Initialize completes before it returns, with the app version filled into the builds
 * first. Progress is cut down to the parts that are present before it is sent.
 */
#include "services/analytics/GAAnalytics.h"

#include "foundation/util/Logger.h"
#include "services/device/Utils.h"

namespace Kestrom {

namespace {

GameMetricsSdk::Progression ToProgression(Analytics::ProgressStatus status) {
    switch (status) {
        case Analytics::ProgressStatus::Start: return GameMetricsSdk::Progression::Start;
        case Analytics::ProgressStatus::Fail: return GameMetricsSdk::Progression::Fail;
        case Analytics::ProgressStatus::Complete: return GameMetricsSdk::Progression::Complete;
        default: return GameMetricsSdk::Progression::Undefined;
    }
}

}  // namespace

void GAAnalytics::Initialize(Completion onComplete) {
    std::ranges::fill(sdk.Builds(), Utils::GetAppVersionName());
    sdk.Initialize();
    onComplete(*this);
}

void GAAnalytics::LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data&) {
    sdk.DesignEvent(name, value);
}

void GAAnalytics::LogProgress(Analytics::ProgressStatus status, const Analytics::IProgress& progress,
                              std::optional<int> score) {
    GameMetricsSdk::Parts parts{progress.Progress01(), progress.Progress02(), progress.Progress03()};
    // The log reads three parts by index, so it has to come before the loop that shortens the
    // list.
    Logger::ColorLog<GAAnalytics>("LogProgress({0}, {1}, {2}, {3})", status, parts[0], parts[1], parts[2]);
    while (!parts.empty() && !parts.back()) parts.pop_back();
    // Only absent parts at the end are removed: two parts and an absent third are sent as two,
    // while a gap in the middle stays. If all three are absent, no event is sent.
    if (!parts.empty()) sdk.ProgressionEvent(ToProgression(status), parts, score);
}

void GAAnalytics::LogEarnCurrency(const std::string& currency, int amount, const std::string& type,
                                  const std::string& id) {
    // The flow tells earning from spending; the amount is passed on with its sign unchanged.
    sdk.ResourceEvent(GameMetricsSdk::Flow::Source, currency, float(amount), type, id);
}

void GAAnalytics::LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                                   const std::string& id) {
    sdk.ResourceEvent(GameMetricsSdk::Flow::Sink, currency, float(amount), type, id);
}

}  // namespace Kestrom
