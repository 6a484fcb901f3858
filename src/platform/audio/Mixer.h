#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/Limiter.h"

class AudioSource;
struct AudioClip;

// The sound device, on which the audio sources' voices are mixed. Nothing in the game depends on it: without a device,
// and in an isolated engine, it does nothing.
//
// A crowd of cannons or coins stays easy on the ear: a clip starts at most once in a frame, and each further copy of
// one that already sounds is quieter than the last. A long clip is streamed from its file, one at a time.
class Mixer {
public:
    static Mixer& Instance();

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // The voice sounds at `gain` times its source's volume.
    void Start(const AudioSource& source, const AudioClip& clip, bool loop, float gain);
    void ApplyVolume(const AudioSource& source);
    void Stop(const AudioSource& source);
    void SetPaused(bool paused);

private:
    static constexpr int CHANNELS = 64;

    struct Voice {
        int Volume() const;

        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        float gain = 1;
        int64_t startFrame = 0;
    };

    struct Loaded;

    void StartStream(const Voice& voice, bool loop);
    void StartOnChannel(Voice voice, bool loop);

    std::unique_ptr<Loaded> loaded;  // null without a device
    std::array<Voice, CHANNELS> voices;
    Voice stream;
    Limiter limiter;  // the audio thread's
};
