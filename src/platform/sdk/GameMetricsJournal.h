#pragma once

#include "platform/sdk/GameMetricsSdk.h"
#include "platform/sdk/Journal.h"

// The desktop's GameMetricsSdk: it writes the start of each run, and its events, to a journal.
class GameMetricsJournal : public GameMetricsSdk {
public:
    static constexpr const char* FILE_NAME = "analytics-game.jsonl";

    std::vector<std::string>& Builds() override { return builds; }
    void Initialize() override;

    void DesignEvent(std::string_view id, std::optional<float> value) override;
    void ProgressionEvent(Progression status, const Parts& parts, std::optional<int> score) override;
    void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;

private:
    Journal journal{FILE_NAME};
    std::vector<std::string> builds{std::string()};  // the desktop is its one platform
};
