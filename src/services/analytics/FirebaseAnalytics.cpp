/*
 * Translates events for the app analytics SDK: the name is normalised, and the value joins the
 * data as a parameter. Initialize starts a dependency check whose callback settles readiness
 * before it reports completion, even when the check fails.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include <cctype>

#include "foundation/util/Logger.h"

namespace Kestrom {

std::string FirebaseAnalytics::Firebasify(std::string_view name) {
    std::string result;
    // The unsigned char keeps std::tolower defined for bytes above 127. "Level Started" becomes
    // "level_started".
    for (const unsigned char letter : name) result += letter == ' ' ? '_' : char(std::tolower(letter));
    return result;
}

void FirebaseAnalytics::Initialize(Completion onComplete) {
    // An earlier check has to finish first, or it could set ready again after the reset below.
    if (check.valid()) check.wait();
    ready = false;
    check = sdk.CheckDependencies([this, onComplete](AppAnalyticsSdk::DependencyStatus status) {
        OnChecked(status);
        onComplete(*this);
    });
}

void FirebaseAnalytics::OnChecked(AppAnalyticsSdk::DependencyStatus status) {
    if (status != AppAnalyticsSdk::DependencyStatus::Available) {
        Logger::ErrorFormat("Could not resolve all dependencies of the app analytics: status {0}", status);
        return;
    }
    sdk.CreateDefaultApp();
    // Set last, so that no other thread sees the adapter ready before the app exists.
    ready = true;
    Logger::Debug("The dependency check of the app analytics has finished");
}

void FirebaseAnalytics::LogEvent(std::string_view name, Analytics::Value value, const Analytics::Data& data) {
    AppAnalyticsSdk::Parameters parameters;
    if (value) parameters.emplace_back(AppAnalyticsSdk::VALUE_PARAMETER, double(*value));
    if (data) parameters.insert(parameters.end(), data->begin(), data->end());
    sdk.LogEvent(Firebasify(name), parameters);
}

}  // namespace Kestrom
