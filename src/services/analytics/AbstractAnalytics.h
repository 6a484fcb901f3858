#pragma once

#include <functional>

#include "services/analytics/Analytics.h"
#include "services/consent/IGdprAware.h"

namespace Kestrom {

// An analytics back end as the facade sees it. Each adapter shapes the calls for its own SDK.
class AbstractAnalytics : public IGdprAware {
public:
    using Completion = std::function<void(AbstractAnalytics&)>;

    virtual bool Ready() const = 0;
    virtual std::string Name() const = 0;

    // Completes inside the call, later, or on another thread; and also when the back end could not start.
    virtual void Initialize(Completion onComplete) = 0;

    virtual void LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) = 0;
    virtual void LogProgress(Analytics::ProgressStatus, const Analytics::IProgress&, std::optional<int> /*score*/) {}
    virtual void LogEarnCurrency(const std::string& currency, int amount, const std::string& type,
                                 const std::string& id);
    virtual void LogSpendCurrency(const std::string& currency, int amount, const std::string& type,
                                  const std::string& id);

    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
    void GrantGdpr() override {}
    void RevokeGdpr() override {}

private:
    void LogCurrency(std::string_view name, int amount, const std::string& type, const std::string& id);
};

}  // namespace Kestrom
