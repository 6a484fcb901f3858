/*
 * Looks clips up by name in an index that Assets builds on first use, and derives the path of a
 * WAV from its clip's name.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/core.h>

#include "platform/assets/Assets.h"
#include "platform/objects/FatalError.h"

namespace {

constexpr std::string_view INDEX = "audio/clips";

struct ClipIndex {
    explicit ClipIndex(const DataValue& data) {
        for (const auto& [name, length] : data.Members()) byName[name] = {name, length.Float()};
    }

    // Map entries do not move, so references given out, and the mixer's keys made of their
    // addresses, stay good while the index is loaded.
    std::map<std::string, AudioClip, std::less<>> byName;
};

}  // namespace

const AudioClip& AudioClip::Named(std::string_view name) {
    const auto& clips = Assets::Load<ClipIndex>(INDEX).byName;
    const auto found = clips.find(name);
    if (found == clips.end()) throw FatalError(fmt::format("{}.json: has no sound {}", INDEX, name));
    return found->second;
}

std::string AudioClip::File() const {
    return Assets::Root() / "audio" / (name + ".wav");
}
