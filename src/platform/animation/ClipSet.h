#pragma once

#include "platform/animation/Keyframes.h"
#include "platform/animation/Timeline.h"

// One file of assets/clips: named clips of number channels and events, for what moves without being a figure.
struct ClipSet {
    struct Clip : Timeline {
        struct Channel {
            std::string name;
            Keyframes<float> keys;
        };

        using Timeline::Timeline;

        std::vector<Channel> channels;
    };

    explicit ClipSet(const DataValue& data);

    // Throws when there is none of that name.
    const Clip& Named(std::string_view name) const;

    std::vector<Clip> clips;
};
