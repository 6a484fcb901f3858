#pragma once

#include "platform/audio/AudioSource.h"

class Pool;

// The pooled player of one cannon. It goes back to its pool one clip length after its latest start.
class SoundItem : public Component {
public:
    static constexpr std::string_view POOL_NAME = "SoundItem";

    // Null while the scene has none.
    static Pool* FindPool();

    // Of every player started from now on.
    static float Volume();
    static void SetVolume(float volume);

    // Starts the clip for this cannon, in place of whatever the player was doing.
    void OnShown(const AudioClip& clip, int instanceId);

    Ref<AudioSource> audioSource;
    int id = 0;

private:
    Routine Play(const AudioClip* clip);
};
