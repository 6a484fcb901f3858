#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Limiter.h"

class AudioSource;
struct AudioClip;

// The sound device, on which the audio sources' voices are mixed. Nothing in the game depends on it: without a device,
// and in an isolated engine, it does nothing.
//
// A crowd of cannons or coins stays easy on the ear: a clip starts at most once in a frame, and each further copy of
// one that already sounds is quieter than the last. A long clip is streamed from its file, one at a time.
//
// The device opens on a thread of its own, since that takes a while, and finding none takes a tenth of a second more:
// the game plays on meanwhile. It starts once the first frame is behind, which loading the library would otherwise
// hold up. What loops, and the stream, start as soon as the device is open; a short clip that is asked for before then
// is not heard.
class Mixer {
public:
    static constexpr int CHANNELS = 64;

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

    // While the device is being opened.
    bool Opening();
    // Whether the device plays something of this source, unpaused.
    bool Sounds(const AudioSource& source);

private:
    struct Voice {
        int Volume() const;

        const AudioSource* source = nullptr;
        const AudioClip* clip = nullptr;
        float gain = 1;
        int64_t startFrame = 0;
        bool loop = false;
    };

    struct Loaded;

    // True once the device is open.
    bool Ready();
    void TakeOverOnceOpen();
    void GiveGoAhead(bool open);
    void StartStream(const Voice& voice);
    void StartOnChannel(Voice voice);

    int64_t askedInFrame;
    std::promise<bool> goAhead;  // to open the device, or not to when the game ends first
    bool goAheadGiven = false;
    std::future<std::string> opening;  // what went wrong, or nothing; invalid once taken over
    std::unique_ptr<Loaded> loaded;    // null without a device
    std::array<Voice, CHANNELS> voices;
    std::vector<Voice> waiting;  // the loops asked for while the device opens
    Voice stream;                // while the device opens, the one to start then
    bool paused = false;
    Limiter limiter;  // the audio thread's
};
