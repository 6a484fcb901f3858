#pragma once

#include "presentation/hud/OptionSelected.h"

// The switch for the reminders. It reaches the disk with the next save, and counts from the next time the game is left.
class NotificationSetting : public OptionSelected {
public:
    NotificationSetting() { name = {"SET.OFF", "SET.ON"}; }

    void UpdateSelect() override;
    void OnSelected() override;
    void OnSelected_Off() { Switch(OFF); }
    void OnSelected_On() { Switch(ON); }

private:
    static constexpr size_t OFF = 0;
    static constexpr size_t ON = 1;

    void OnEnable() override;
    void Switch(size_t option);
};
