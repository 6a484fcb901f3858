#pragma once

struct AudioClip;

// Which pair of sounds a cannon makes; each family of cannons has its own.
enum class SoundIndex {
    CANNON_GROUP_1,
    CANNON_GROUP_2,
    CANNON_GROUP_3,
    CANNON_GROUP_4,
    CANNON_GROUP_5,
    CANNON_GROUP_6
};

struct SoundGroup {
    SoundIndex index = SoundIndex::CANNON_GROUP_1;
    const AudioClip* attackSound = nullptr;
    const AudioClip* prepareSound = nullptr;
};
