#pragma once

#include "platform/ui/Control.h"

// A plain control whose own graphic darkens while it is pressed.
class Button final : public Control {
public:
    float pressedShade = 0.15f;  // from 0, no change, to 1, black

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Shade(0); }

private:
    void OnDisable() override { Shade(0); }
    void Shade(float amount);
};
