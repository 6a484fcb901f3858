#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the game needs of an app analytics service: named events with a list of parameters.
class AppAnalyticsSdk {
public:
    enum class DependencyStatus { Available, Unavailable };
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

    static constexpr const char* VALUE_PARAMETER = "value";

    // The one that this build uses.
    static AppAnalyticsSdk& Current();

    virtual ~AppAnalyticsSdk() = default;

    // `onChecked` runs on a worker thread. Destroying the result waits for it, so keep that beside what it touches.
    [[nodiscard]] virtual std::future<void> CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

    // Any thread may call this one.
    virtual void CreateDefaultApp() = 0;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};
