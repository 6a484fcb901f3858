/*
 * Turns a flag over on clicks while interactable, shows the matching look, then tells listeners;
 * an unchanged value tells nobody.
 */
#include "platform/ui/Toggle.h"

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    ShowState();
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (interactable) SetOn(!on);
    Control::OnPointerClick(event);
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}
