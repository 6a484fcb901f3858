#pragma once

#include <atomic>

#include "platform/sdk/AppAnalyticsSdk.h"
#include "platform/sdk/Journal.h"

// The desktop's AppAnalyticsSdk: once its app exists, it writes its events to a journal.
class AppAnalyticsJournal : public AppAnalyticsSdk {
public:
    static constexpr const char* FILE_NAME = "analytics-app.jsonl";

    static AppAnalyticsJournal& Instance();

    std::future<void> CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void CreateDefaultApp() override { appCreated = true; }
    void LogEvent(std::string_view name, const Parameters& parameters) override;

    // For tests: what the next check finds.
    DependencyStatus dependencies = DependencyStatus::Available;

private:
    Journal journal{FILE_NAME};
    std::atomic<bool> appCreated = false;
};
