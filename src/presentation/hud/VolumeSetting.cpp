/*
 * Finds the option that fits the stored volume on enable, and sets the chosen option's level on
 * selection.
 */
#include "presentation/hud/VolumeSetting.h"

#include "presentation/audio/SoundManager.h"

void VolumeSetting::UpdateSelect() {
    OptionSelected::UpdateSelect();
    SetSelectedLevel(index);
}

void VolumeSetting::OnSelected() {
    ChangeSelect();
    UpdateSelect();
}

void VolumeSetting::OnEnable() {
    const auto& levels = SoundManager::QualityLevel;
    // Needs levels in ascending order. The search leaves out the last one, so a stored volume
    // above them all still gives a valid index.
    index = size_t(std::lower_bound(levels.begin(), levels.end() - 1, StoredLevel()) - levels.begin());
    UpdateSelect();
}

void VolumeSetting::SetSelectedLevel(size_t option) {
    SetSelected(options[option], textColors[option]);
    SetLevel(SoundManager::QualityLevel[option]);
}
