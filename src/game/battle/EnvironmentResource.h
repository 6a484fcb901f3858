#pragma once

#include <string>
#include <vector>

class DataValue;

// From `level` on, the environment changes every `frequency` levels.
struct LevelFrequency {
    int level;
    int frequency;
};

// From `level` on, the first `environmentLength` environments take turns.
struct EnvironmentAllocation {
    int level;
    int environmentLength;
};

// The landscapes behind the fight and the levels they belong to, from assets/tuning/EnvironmentResource.json.
// Backgrounds and splash screens are named by their figures.
class EnvironmentResource {
public:
    static constexpr const char* PATH = "tuning/EnvironmentResource";

    struct Environment {
        std::string background;
    };

    static const EnvironmentResource& Instance();

    explicit EnvironmentResource(const DataValue& data);

    std::vector<Environment> environments;
    std::vector<std::string> splashScreens;  // one for each environment

    // By rising level; neither is empty.
    std::vector<LevelFrequency> enviFrequencyChanged;
    std::vector<EnvironmentAllocation> environmentAllocation;
};
