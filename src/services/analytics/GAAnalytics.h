#pragma once

#include "platform/sdk/GameMetricsSdk.h"
#include "services/analytics/AbstractAnalytics.h"

namespace Kestrom {

// The adapter over the GameMetricsSdk, which has events of its own for progress and currencies but no place for data.
class GAAnalytics : public AbstractAnalytics {
public:
    bool Ready() const override { return true; }
    std::string Name() const override { return "GAAnalytics"; }
    void Initialize(Completion onComplete) override;
    void LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) override;
    void LogProgress(Analytics::ProgressStatus status, const Analytics::IProgress& progress,
                     std::optional<int> score) override;
    void LogEarnCurrency(const std::string& currency, int amount, const std::string& type,
                         const std::string& id) override;
    void LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                          const std::string& id) override;

private:
    GameMetricsSdk& sdk = GameMetricsSdk::Current();
};

}  // namespace Kestrom
