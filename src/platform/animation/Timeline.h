#pragma once

#include <string>
#include <string_view>
#include <vector>

class DataValue;

// What a figure's animations and plain clips have in common: a name, a length and named events along it.
struct Timeline {
    struct Marker {
        float time;
        std::string name;
    };

    Timeline(std::string name, const DataValue& data);

    bool HasEvent(std::string_view eventName) const;

    std::string name;
    float duration;
    std::vector<Marker> events;  // in order of time
};
