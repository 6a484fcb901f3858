#pragma once

#include "platform/ui/Control.h"

class Image;

// A value from 0 to 1 along its object's width. One that is not interactable serves as a progress bar.
class Slider final : public Control, public DragHandler {
public:
    Ref<Image> fill;     // optional: filled from the left to the value
    Ref<Object> handle;  // optional: anchored at the value, in its parent's width
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag() const override { return interactable; }
    void OnDrag(const PointerEvent& event) override;

private:
    void Awake() override { ShowValue(); }
    void ShowValue();

    float value = 0;
};
