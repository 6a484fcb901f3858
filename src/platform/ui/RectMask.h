#pragma once

#include "platform/render/DrawNode.h"
#include "platform/ui/Raycaster.h"

// What is under it is drawn, and can be hit, only inside its object's rectangle.
class RectMask final : public ClipGroup, public RaycastFilter {
public:
    bool IsRaycastLocationValid(float2 screenPoint, const Camera& camera) const override {
        return RectContainsScreenPoint(Owner(), screenPoint, camera);
    }
};
