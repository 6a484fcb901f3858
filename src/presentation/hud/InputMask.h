#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/Raycaster.h"

// While it runs, its object and all under it take touches only inside its rectangle.
class InputMask : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(float2 screenPoint, const Camera& camera) const override {
        return !IsRunning() || RectContainsScreenPoint(Owner(), screenPoint, camera);
    }
};
