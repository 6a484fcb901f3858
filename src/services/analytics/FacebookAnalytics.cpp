/*
 * Forwards events to the social SDK with absent data kept absent, and activates the app there
 * after initialization and on later resumes.
 */
#include "services/analytics/FacebookAnalytics.h"

#include "foundation/util/Logger.h"

namespace Kestrom {

void FacebookAnalytics::Initialize(Completion onComplete) {
    sdk.Initialize([this, onComplete] {
        Logger::Debug("The social SDK is initialized");
        sdk.ActivateApp();
        onComplete(*this);
    });
}

void FacebookAnalytics::LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) {
    std::optional<SocialSdk::Parameters> parameters;
    if (data) parameters.emplace(data->begin(), data->end());
    sdk.LogAppEvent(name, value, parameters);
}

void FacebookAnalytics::OnApplicationResume() {
    // A resume before that is skipped, since the initialization callback activates the app itself.
    if (Ready()) sdk.ActivateApp();
}

}  // namespace Kestrom
