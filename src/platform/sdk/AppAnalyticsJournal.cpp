/*
 * Hands the dependency check to a thread and turns each event logged after the app's creation into
 * one journal entry.
 */
#include "platform/sdk/AppAnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"

AppAnalyticsSdk& AppAnalyticsSdk::Current() {
    return AppAnalyticsJournal::Instance();
}

AppAnalyticsJournal& AppAnalyticsJournal::Instance() {
    return EngineState<AppAnalyticsJournal>();
}

std::future<void> AppAnalyticsJournal::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    // The status is copied on the calling thread, so changing `dependencies` afterwards does not
    // touch a check that is under way.
    std::future<void> check = std::async(std::launch::async, std::move(onChecked), dependencies);
    // Which events come too early must not depend on how threads are scheduled.
    if (Engine::Options().isolated) check.wait();
    return check;
}

void AppAnalyticsJournal::LogEvent(std::string_view name, const Parameters& parameters) {
    // Earlier events are dropped, not kept for later.
    if (!appCreated) return;
    nlohmann::ordered_json entry{{"name", name}};
    // Without parameters the entry has no "parameters" member; a name given twice keeps its last
    // value.
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { entry["parameters"][parameter.first] = value; }, parameter.second);
    }
    journal.Write(std::move(entry));
}
