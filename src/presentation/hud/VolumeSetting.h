#pragma once

#include "presentation/hud/OptionSelected.h"

// An option that steps through the sound manager's four levels. A subclass says which volume they are for.
class VolumeSetting : public OptionSelected {
public:
    void UpdateSelect() override;
    void OnSelected() override;

    // These leave the index and the label as they are.
    void OnSelected_Off() { SetSelectedLevel(0); }
    void OnSelected_Low() { SetSelectedLevel(1); }
    void OnSelected_Med() { SetSelectedLevel(2); }
    void OnSelected_High() { SetSelectedLevel(3); }

private:
    virtual float StoredLevel() const = 0;
    virtual void SetLevel(float level) const = 0;

    // Not only at the start: the language may have changed while the panel was covered.
    void OnEnable() override;

    void SetSelectedLevel(size_t option);
};
