#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/objects/Component.h"

// Plays its clip, and any number of one-shots over it. It sounds only while it runs, and waits while the game is
// paused. What it reports follows the game's clock, so it is the same with and without a sound device.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;

    // Stops, then plays `clip` from its start.
    void Play();

    // At `volumeScale` times the source's volume.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

    // Ends the one-shots too.
    void Stop();

    bool IsPlaying() const { return Time::Now() < silentFrom; }

    // From 0 to 1. It also reaches what already sounds.
    float Volume() const { return volume; }
    void SetVolume(float value);

    // Raised for each clip or one-shot that starts, with the volume that it starts at.
    Event<const AudioClip&, float> Played;

private:
    void Begin(const AudioClip& sound, bool looping, float volumeScale);

    void OnDisable() override { Stop(); }
    void OnPause() override;
    void OnResume() override;

    float volume = 1;
    double silentFrom = 0;  // game seconds
};
