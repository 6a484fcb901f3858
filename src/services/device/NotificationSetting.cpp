/*
 * Shows the stored flag as one of two options and writes it back through Switch. The flag means
 * disabled, so OFF stores true. Opening the screen also writes back the value just read.
 */
#include "services/device/NotificationSetting.h"

#include "foundation/storage/PreslessData.h"

void NotificationSetting::UpdateSelect() {
    OptionSelected::UpdateSelect();
    Switch(index);
}

void NotificationSetting::OnSelected() {
    ChangeSelect();
    UpdateSelect();
}

void NotificationSetting::OnEnable() {
    index = PreslessData::Instance().DisableNotifications() ? OFF : ON;
    UpdateSelect();
}

void NotificationSetting::Switch(size_t option) {
    PreslessData::Instance().SetDisableNotifications(option == OFF);
    SetSelected(options[option], textColors[option]);
}
