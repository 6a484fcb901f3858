#pragma once

#include <string>
#include <string_view>

// One baked sound of assets/sounds. Its samples are read only when it is first heard.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 32000;  // every clip is a mono WAV at this rate

    // Lasts as long as the engine. An unknown name is a FatalError.
    static const AudioClip& Named(std::string_view name);

    std::string File() const;

    std::string name;
    float length;  // seconds
};
