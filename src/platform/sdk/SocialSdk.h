#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the game needs of a social network's analytics: app events, each with a value to sum and parameters.
class SocialSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

    // The one that this build uses.
    static SocialSdk& Current();

    virtual ~SocialSdk() = default;

    // Start-up and the analytics both call this, and each completion must run.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const std::optional<Parameters>& parameters) = 0;
};
