/*
 * Plays the sources' clips through SDL_mixer, which is loaded and opened on a second thread while
 * the game runs on. The constructor starts that thread, TakeOverOnceOpen lets it go ahead and
 * later collects its result, and from then on `loaded` is set and sounds can start. Long clips
 * share the one music stream; the others are loaded whole and take a channel each. `voices` and
 * `stream` remember which source and clip sound where, and the limiter works on the final mix from
 * SDL's audio callback.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/audio/AudioSource.h"
#include "platform/device/SharedLibrary.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Log.h"

namespace {

// 16 ms at 32000 samples a second.
constexpr int BUFFER_SAMPLES = 512;
constexpr float STREAMED_FROM_SECONDS = 10;

// The functions of SDL_mixer, which the opening of the device loads.
struct MixerLibrary {
    // Declared first, as members are initialised in order and the lookups below need the library
    // open.
    const SharedLibrary library{"libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0"};
    decltype(&Mix_AllocateChannels) AllocateChannels = library.Find("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) CloseAudio = library.Find("Mix_CloseAudio");
    decltype(&Mix_FreeChunk) FreeChunk = library.Find("Mix_FreeChunk");
    decltype(&Mix_FreeMusic) FreeMusic = library.Find("Mix_FreeMusic");
    decltype(&Mix_HaltChannel) HaltChannel = library.Find("Mix_HaltChannel");
    decltype(&Mix_LoadMUS) LoadMUS = library.Find("Mix_LoadMUS");
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = library.Find("Mix_LoadWAV_RW");
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = library.Find("Mix_OpenAudioDevice");
    decltype(&Mix_Pause) Pause = library.Find("Mix_Pause");
    decltype(&Mix_PauseMusic) PauseMusic = library.Find("Mix_PauseMusic");
    decltype(&Mix_Paused) Paused = library.Find("Mix_Paused");
    decltype(&Mix_PausedMusic) PausedMusic = library.Find("Mix_PausedMusic");
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = library.Find("Mix_PlayChannelTimed");
    decltype(&Mix_PlayMusic) PlayMusic = library.Find("Mix_PlayMusic");
    decltype(&Mix_Playing) Playing = library.Find("Mix_Playing");
    decltype(&Mix_PlayingMusic) PlayingMusic = library.Find("Mix_PlayingMusic");
    decltype(&Mix_Quit) Quit = library.Find("Mix_Quit");
    decltype(&Mix_Resume) Resume = library.Find("Mix_Resume");
    decltype(&Mix_ResumeMusic) ResumeMusic = library.Find("Mix_ResumeMusic");
    decltype(&Mix_SetPostMix) SetPostMix = library.Find("Mix_SetPostMix");
    decltype(&Mix_Volume) Volume = library.Find("Mix_Volume");
    decltype(&Mix_VolumeMusic) VolumeMusic = library.Find("Mix_VolumeMusic");
};

const MixerLibrary& Mix() {
    static const MixerLibrary library;
    return library;
}

void Limit(void* limiter, Uint8* bytes, int size) {
    // The size is in bytes: 512 mono samples come as 2048. The cast holds because the device is
    // opened as mono floats, with no changes allowed.
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// Floats, so that voices add up past full scale and the limiter sees them whole. Gives what went wrong, or nothing:
// SDL keeps its errors by thread.
std::string TryToOpen(void* limiter) {
    try {
        Mix();
    } catch (const SharedLibrary::Missing& missing) {
        return missing.what();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix().OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
        std::string problem = SDL_GetError();
        // Undoes the init above, since ~Mixer closes down just what opened in full. The error is
        // copied before, as this call could replace it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    Mix().AllocateChannels(Mixer::CHANNELS);
    Mix().SetPostMix(Limit, limiter);
    return {};
}

// On a thread that SDL did not start, which has to tell it that it ends, or what SDL keeps for it stays. It waits for
// the go-ahead, which is false when the game ends first.
std::string OpenDevice(void* limiter, std::future<bool> goAhead) {
    if (!goAhead.get()) return "the game ended first";
    std::string problem = TryToOpen(limiter);
    SDL_TLSCleanup();
    return problem;
}

template <class T>
T* Required(T* sound, const AudioClip& clip) {
    if (!sound) throw FatalError(fmt::format("{}: {}", clip.File(), SDL_GetError()));
    return sound;
}

}  // namespace

struct Mixer::Loaded {
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix().FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix().FreeMusic(music); }
    };

    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Free>> chunks;
    std::unique_ptr<Mix_Music, Free> music;
};

int Mixer::Voice::Volume() const {
    // MIX_MAX_VOLUME is 128, so a source at 0.5 with gain 0.5 gives 32. The clamp is for gains
    // above 1.
    return int(std::lround(Clamp01(source->Volume() * gain) * MIX_MAX_VOLUME));
}

Mixer& Mixer::Instance() {
    return EngineState<Mixer>();
}

Mixer::Mixer() : askedInFrame(Time::Frame()) {
    if (Engine::Options().isolated) return;
    opening = std::async(std::launch::async, OpenDevice, &limiter, goAhead.get_future());
    Engine::Current().FrameBegan += {this, &Mixer::TakeOverOnceOpen};
}

// An opening under way ends first, so that the device is never left open.
Mixer::~Mixer() {
    GiveGoAhead(false);
    // A valid `opening` has not been collected yet, so get() waits for it; an empty problem means
    // a device to close. The go-ahead is answered first, or that wait might not end.
    if (!loaded && !(opening.valid() && opening.get().empty())) return;
    // Before the device closes, as freeing a sound also halts what plays it.
    loaded.reset();
    Mix().SetPostMix(nullptr, nullptr);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, bool loop, float gain) {
    const Voice voice{&source, &clip, gain, Time::Frame(), loop};
    const bool streamed = clip.length >= STREAMED_FROM_SECONDS;
    // While the device opens, the latest long clip and the loops are kept for TakeOverOnceOpen; a
    // short one-shot is dropped, as it would come late.
    if (Ready()) {
        streamed ? StartStream(voice) : StartOnChannel(voice);
    } else if (opening.valid() && streamed) {
        stream = voice;
    } else if (opening.valid() && loop) {
        waiting.push_back(voice);
    }
}

void Mixer::ApplyVolume(const AudioSource& source) {
    if (!Ready()) return;
    if (stream.source == &source) Mix().VolumeMusic(stream.Volume());
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source == &source) Mix().Volume(channel, voices[channel].Volume());
    }
}

void Mixer::Stop(const AudioSource& source) {
    // What is remembered goes before Ready(), which may take over and would start it.
    std::erase_if(waiting, [&](const Voice& voice) { return voice.source == &source; });
    if (stream.source == &source) {
        if (loaded) loaded->music.reset();
        stream = {};
    }
    if (!Ready()) return;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source != &source) continue;
        Mix().HaltChannel(channel);
        voices[channel] = {};
    }
}

void Mixer::SetPaused(bool pause) {
    paused = pause;
    if (!Ready()) return;
    if (paused) {
        Mix().Pause(-1);
        Mix().PauseMusic();
    } else {
        Mix().Resume(-1);
        Mix().ResumeMusic();
    }
}

bool Mixer::Opening() {
    TakeOverOnceOpen();
    return opening.valid();
}

bool Mixer::Sounds(const AudioSource& source) {
    if (!Ready()) return false;
    // SDL_mixer counts a paused sound as playing, so both are asked.
    if (stream.source == &source && Mix().PlayingMusic() && !Mix().PausedMusic()) return true;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source == &source && Mix().Playing(channel) && !Mix().Paused(channel)) return true;
    }
    return false;
}

bool Mixer::Ready() {
    TakeOverOnceOpen();
    return loaded != nullptr;
}

// Loading SDL_mixer and SDL's audio takes the system loader's lock, for as long as the disk takes, and the graphics
// driver's compiler takes it too, as it makes the first frame's shaders: so the device starts opening only once the
// first frame is behind, and the frame in which it was asked for has been drawn.
void Mixer::TakeOverOnceOpen() {
    if (!opening.valid()) return;
    // Asked for in frame 0, the device goes ahead in frame 2; asked for in frame 5, in frame 6.
    if (Time::Frame() > std::max(askedInFrame, int64_t(1))) GiveGoAhead(true);
    if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Engine::Current().FrameBegan -= {this, &Mixer::TakeOverOnceOpen};
    // get() empties the future, so later calls return at the top. A failure leaves the game
    // running without sound.
    if (const std::string problem = opening.get(); !problem.empty()) {
        Log::Warning("No sound: " + problem);
        stream = {};
        waiting.clear();
        return;
    }
    // Set before the voices start, since StartStream and StartOnChannel use it.
    loaded = std::make_unique<Loaded>();
    if (stream.source) StartStream(stream);
    for (const Voice& voice : std::exchange(waiting, {})) StartOnChannel(voice);
    // Last, so that a pause asked for earlier also holds what has just started.
    if (paused) SetPaused(true);
}

void Mixer::GiveGoAhead(bool open) {
    // A promise takes one value and throws on a second, so the first answer stands.
    if (std::exchange(goAheadGiven, true)) return;
    goAhead.set_value(open);
}

void Mixer::StartStream(const Voice& voice) {
    // Loaded before reset() frees the old music, so a failed load leaves that playing.
    loaded->music.reset(Required(Mix().LoadMUS(voice.clip->File().c_str()), *voice.clip));
    stream = voice;
    Mix().VolumeMusic(voice.Volume());
    Mix().PlayMusic(loaded->music.get(), voice.loop ? -1 : 0);
}

void Mixer::StartOnChannel(Voice voice) {
    int free = -1;
    int copies = 1;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // Entries of channels that have finished are stale, so Playing is asked before they are
        // read.
        if (!Mix().Playing(channel)) {
            free = channel;
        } else if (voices[channel].clip == voice.clip && !voice.loop) {
            // A clip already started in this frame is not started again, whichever source asks;
            // loops are exempt.
            if (voices[channel].startFrame == voice.startFrame) return;
            ++copies;
        }
    }
    if (free < 0) return;

    auto& chunk = loaded->chunks[voice.clip];
    // The 1 has SDL_mixer close the file. A file that cannot be opened gives null here too, and
    // Required throws.
    if (!chunk)
        chunk.reset(Required(Mix().LoadWAV_RW(SDL_RWFromFile(voice.clip->File().c_str(), "rb"), 1), *voice.clip));
    // Copies that overlap get quieter: the fourth starts at half its gain.
    voice.gain /= std::sqrt(float(copies));
    voices[free] = voice;
    // Set before playing, as a channel keeps the volume of its last sound.
    Mix().Volume(free, voice.Volume());
    Mix().PlayChannelTimed(free, chunk.get(), voice.loop ? -1 : 0, -1);
}
