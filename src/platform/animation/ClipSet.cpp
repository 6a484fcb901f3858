/*
 * Turns a file's members into clips with their number channels, and finds a clip by a linear
 * search that returns a reference into the set's own vector, not a copy.
 */
#include "platform/animation/ClipSet.h"

#include <fmt/core.h>

ClipSet::ClipSet(const DataValue& data) {
    for (const auto& [name, content] : data.Members()) {
        Clip& clip = clips.emplace_back(name, content);
        for (const auto& [channel, keys] : content["channels"].Members()) {
            clip.channels.push_back({channel, ReadNumberKeys(keys)});
        }
    }
}

const ClipSet::Clip& ClipSet::Named(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::invalid_argument(fmt::format("There is no clip \"{}\"", name));
    return *found;
}
