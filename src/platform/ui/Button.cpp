/*
 * Blends the object's graphic towards black while an interactable button is pressed; without a
 * graphic nothing happens.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Graphic.h"

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable) Shade(pressedShade);
}

void Button::Shade(float amount) {
    Graphic* const graphic = Owner().Get<Graphic>();
    if (!graphic) return;
    graphic->GetMaterial().fillColor = Color::Hex(0x000000);
    graphic->GetMaterial().fillPhase = amount;
}
