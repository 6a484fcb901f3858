#pragma once

#include "platform/sdk/SocialSdk.h"
#include "services/analytics/AbstractAnalytics.h"

namespace Kestrom {

// The adapter over the SocialSdk, which takes events as they are and wants to hear whenever the game comes to the
// front.
class FacebookAnalytics : public AbstractAnalytics {
public:
    static bool IsFacebookable(std::string_view /*name*/) { return true; }

    bool Ready() const override { return sdk.IsInitialized(); }
    std::string Name() const override { return "FacebookAnalytics"; }
    void Initialize(Completion onComplete) override;
    void LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) override;
    void OnApplicationResume() override;

private:
    SocialSdk& sdk = SocialSdk::Current();
};

}  // namespace Kestrom
