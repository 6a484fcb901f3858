/*
 * Reads its starting level from the stored effect volume and sends a chosen level to the sound
 * manager.
 */
#pragma once

#include "foundation/storage/Settings.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/hud/VolumeSetting.h"

// The volume of the sound effects.
class SfxSetting : public VolumeSetting {
    float StoredLevel() const override { return Kestrom::Settings::EffectVolume(); }
    void SetLevel(float level) const override { SoundManager::instance->SetEffectVolume(level); }
};
