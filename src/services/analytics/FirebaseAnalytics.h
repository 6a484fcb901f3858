#pragma once

#include <atomic>

#include "platform/sdk/AppAnalyticsSdk.h"
#include "services/analytics/AbstractAnalytics.h"

namespace Kestrom {

// The adapter over the AppAnalyticsSdk. It is ready once that has found its dependencies, which it does on a worker
// thread; when they are missing it never is.
class FirebaseAnalytics : public AbstractAnalytics {
public:
    // The SDK's form of an event name: lower case, with underscores for blanks.
    static std::string Firebasify(std::string_view name);

    bool Ready() const override { return ready; }
    std::string Name() const override { return "FirebaseAnalytics"; }
    void Initialize(Completion onComplete) override;
    void LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) override;

private:
    void OnChecked(AppAnalyticsSdk::DependencyStatus status);

    AppAnalyticsSdk& sdk = AppAnalyticsSdk::Current();
    std::atomic<bool> ready = false;
    std::future<void> check;
};

}  // namespace Kestrom
