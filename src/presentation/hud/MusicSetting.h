/*
 * Ties a volume control to the music: the level is read from the settings, and changes go to the
 * sound manager.
 */
#pragma once

#include "foundation/storage/Settings.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/hud/VolumeSetting.h"

// The volume of the music.
class MusicSetting : public VolumeSetting {
    float StoredLevel() const override { return Kestrom::Settings::SoundVolume(); }
    // Needs the sound manager to be awake already.
    void SetLevel(float level) const override { SoundManager::instance->SetSoundVolume(level); }
};
