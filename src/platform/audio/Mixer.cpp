#include "platform/audio/Mixer.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/audio/AudioSource.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Log.h"

namespace {

constexpr int BUFFER_SAMPLES = 512;
constexpr float STREAMED_FROM_SECONDS = 10;

void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// Floats, so that voices add up past full scale and the limiter sees them whole. Gives what went wrong, or nothing:
// SDL keeps its errors by thread.
std::string OpenDevice(void* limiter) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) != 0) {
        std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    Mix_AllocateChannels(Mixer::CHANNELS);
    Mix_SetPostMix(Limit, limiter);
    return {};
}

template <class T>
T* Required(T* sound, const AudioClip& clip) {
    if (!sound) throw FatalError(fmt::format("{}: {}", clip.File(), Mix_GetError()));
    return sound;
}

}  // namespace

struct Mixer::Loaded {
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Free>> chunks;
    std::unique_ptr<Mix_Music, Free> music;
};

int Mixer::Voice::Volume() const {
    return int(std::lround(Clamp01(source->Volume() * gain) * MIX_MAX_VOLUME));
}

Mixer& Mixer::Instance() {
    return EngineState<Mixer>();
}

Mixer::Mixer() {
    if (Engine::Options().isolated) return;
    opening = std::async(std::launch::async, OpenDevice, &limiter);
    Engine::Current().FrameBegan += {this, &Mixer::TakeOverOnceOpen};
}

// An opening under way ends first, so that the device is never left open.
Mixer::~Mixer() {
    if (!loaded && !(opening.valid() && opening.get().empty())) return;
    loaded.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, bool loop, float gain) {
    const Voice voice{&source, &clip, gain, Time::Frame(), loop};
    const bool streamed = clip.length >= STREAMED_FROM_SECONDS;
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
    if (stream.source == &source) Mix_VolumeMusic(stream.Volume());
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source == &source) Mix_Volume(channel, voices[channel].Volume());
    }
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(waiting, [&](const Voice& voice) { return voice.source == &source; });
    if (stream.source == &source) {
        if (loaded) loaded->music.reset();
        stream = {};
    }
    if (!Ready()) return;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source != &source) continue;
        Mix_HaltChannel(channel);
        voices[channel] = {};
    }
}

void Mixer::SetPaused(bool pause) {
    paused = pause;
    if (!Ready()) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool Mixer::Sounds(const AudioSource& source) {
    if (!Ready()) return false;
    if (stream.source == &source && Mix_PlayingMusic() && !Mix_PausedMusic()) return true;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source == &source && Mix_Playing(channel) && !Mix_Paused(channel)) return true;
    }
    return false;
}

bool Mixer::Ready() {
    TakeOverOnceOpen();
    return loaded != nullptr;
}

void Mixer::TakeOverOnceOpen() {
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Engine::Current().FrameBegan -= {this, &Mixer::TakeOverOnceOpen};
    if (const std::string problem = opening.get(); !problem.empty()) {
        Log::Warning("No sound: " + problem);
        stream = {};
        waiting.clear();
        return;
    }
    loaded = std::make_unique<Loaded>();
    if (stream.source) StartStream(stream);
    for (const Voice& voice : std::exchange(waiting, {})) StartOnChannel(voice);
    if (paused) SetPaused(true);
}

void Mixer::StartStream(const Voice& voice) {
    loaded->music.reset(Required(Mix_LoadMUS(voice.clip->File().c_str()), *voice.clip));
    stream = voice;
    Mix_VolumeMusic(voice.Volume());
    Mix_PlayMusic(loaded->music.get(), voice.loop ? -1 : 0);
}

void Mixer::StartOnChannel(Voice voice) {
    int free = -1;
    int copies = 1;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (!Mix_Playing(channel)) {
            free = channel;
        } else if (voices[channel].clip == voice.clip && !voice.loop) {
            if (voices[channel].startFrame == voice.startFrame) return;
            ++copies;
        }
    }
    if (free < 0) return;

    auto& chunk = loaded->chunks[voice.clip];
    if (!chunk) chunk.reset(Required(Mix_LoadWAV(voice.clip->File().c_str()), *voice.clip));
    voice.gain /= std::sqrt(float(copies));
    voices[free] = voice;
    Mix_Volume(free, voice.Volume());
    Mix_PlayChannel(free, chunk.get(), voice.loop ? -1 : 0);
}
