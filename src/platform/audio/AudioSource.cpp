/*
 * Passes sounds to the shared Mixer and works out on the game clock, apart from the device, when
 * this source falls silent.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

void AudioSource::Play() {
    Stop();
    if (clip) Begin(*clip, loop, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Begin(shot, false, volumeScale);
}

void AudioSource::Stop() {
    silentFrom = 0;
    Mixer::Instance().Stop(*this);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Mixer::Instance().ApplyVolume(*this);
}

void AudioSource::Begin(const AudioClip& sound, bool looping, float volumeScale) {
    if (!IsRunning()) return;
    // A short shot must not cut the time of a longer sound: with 13 s already set, a 1 s shot at
    // 11 s leaves 13.
    silentFrom = std::max(silentFrom, Time::Now() + (looping ? INFINITY : sound.length));
    Mixer::Instance().Start(*this, sound, looping, volumeScale);
    Played(sound, volume * volumeScale);
}

void AudioSource::OnPause() {
    // Pauses the whole mixer, not just this source.
    Mixer::Instance().SetPaused(true);
}

void AudioSource::OnResume() {
    Mixer::Instance().SetPaused(false);
}
