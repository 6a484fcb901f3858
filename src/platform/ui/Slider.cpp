/*
 * Keeps the value clamped and moves the fill and the handle with it, by code or by drag.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

void Slider::SetValue(float newValue) {
    if (value == Clamp01(newValue)) return;
    value = Clamp01(newValue);
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Object& track = handle ? *handle->Parent() : Owner();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at x 50 gives 150 / 200 = 0.75.
    SetValue((track.ToWorld().Inverse().Point(event.world).x - rect.min.x) / rect.Width());
}

void Slider::ShowValue() {
    if (fill) {
        fill->fill = Image::Fill::FromLeft;
        fill->SetFillAmount(value);
    }
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}
