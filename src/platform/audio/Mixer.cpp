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

// Floats, so that voices add up past full scale and the limiter sees them whole.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_F32SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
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
    if (!OpenDevice()) {
        Log::Warning(fmt::format("No sound: {}", SDL_GetError()));
        return;
    }
    loaded = std::make_unique<Loaded>();
    Mix_AllocateChannels(CHANNELS);
    Mix_SetPostMix(Limit, &limiter);
}

Mixer::~Mixer() {
    if (!loaded) return;
    loaded.reset();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, bool loop, float gain) {
    if (!loaded) return;
    const Voice voice{&source, &clip, gain, Time::Frame()};
    if (clip.length >= STREAMED_FROM_SECONDS) {
        StartStream(voice, loop);
    } else {
        StartOnChannel(voice, loop);
    }
}

void Mixer::ApplyVolume(const AudioSource& source) {
    if (!loaded) return;
    if (stream.source == &source) Mix_VolumeMusic(stream.Volume());
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source == &source) Mix_Volume(channel, voices[channel].Volume());
    }
}

void Mixer::Stop(const AudioSource& source) {
    if (!loaded) return;
    if (stream.source == &source) {
        loaded->music.reset();
        stream = {};
    }
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (voices[channel].source != &source) continue;
        Mix_HaltChannel(channel);
        voices[channel] = {};
    }
}

void Mixer::SetPaused(bool paused) {
    if (!loaded) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void Mixer::StartStream(const Voice& voice, bool loop) {
    loaded->music.reset(Required(Mix_LoadMUS(voice.clip->File().c_str()), *voice.clip));
    stream = voice;
    Mix_VolumeMusic(voice.Volume());
    Mix_PlayMusic(loaded->music.get(), loop ? -1 : 0);
}

void Mixer::StartOnChannel(Voice voice, bool loop) {
    int free = -1;
    int copies = 1;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (!Mix_Playing(channel)) {
            free = channel;
        } else if (voices[channel].clip == voice.clip && !loop) {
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
    Mix_PlayChannel(free, chunk.get(), loop ? -1 : 0);
}
