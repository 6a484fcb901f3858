#pragma once

#include "platform/objects/Component.h"

class Camera;
class Graphic;

// Lets the pointer hit the graphics on and under its object, which is on a canvas. The nearest one above a graphic
// decides, and a disabled one lets the pointer through.
class Raycaster final : public Component {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Camera* camera = nullptr;
    };

    // The topmost graphic that takes the pointer at a screen point; while an overlay has captured the input, only one
    // of its own.
    static Hit Cast(float2 screenPoint);
};

// For a component that limits where its object, and all under it, can be hit.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(float2 screenPoint, const Camera& camera) const = 0;

protected:
    ~RaycastFilter() = default;
};

// Whether a screen point lies in the object's rectangle as the camera shows it.
bool RectContainsScreenPoint(const Object& object, float2 screenPoint, const Camera& camera);
