#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game needs of a game metrics service: design, progression and resource events.
class GameMetricsSdk {
public:
    enum class Progression { Undefined, Start, Complete, Fail };
    enum class Flow { Source = 1, Sink = 2 };
    using Parts = std::vector<std::optional<std::string>>;  // one to three

    // The one that this build uses.
    static GameMetricsSdk& Current();

    virtual ~GameMetricsSdk() = default;

    // The build's name on each platform, to be set before Initialize.
    virtual std::vector<std::string>& Builds() = 0;
    virtual void Initialize() = 0;

    virtual void DesignEvent(std::string_view id, std::optional<float> value) = 0;
    virtual void ProgressionEvent(Progression status, const Parts& parts, std::optional<int> score) = 0;
    virtual void ResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
};
