#pragma once

#include <array>

#include "platform/objects/Component.h"

class Camera;

// Adapts the camera on or above its object, once as it wakes, to a screen of another shape than the reference.
class CameraExtra : public Component {
public:
    bool preserveHorizontalFov = false;  // show exactly the reference width
    bool keepMinHorizontalFov = true;    // show at least the reference width
    float2 referenceAspect{9, 16};

    // What keeping the least width added to the camera's size.
    float OrthographicSizeOffset() const { return orthographicSizeOffset; }

    // The cameras are orthographic, so their view is the same at every depth.
    float FrustumHeight() const;
    float FrustumWidth() const;
    std::array<float3, 4> CalculateFrustumCorners(float z) const;  // clockwise from the bottom left

private:
    void Awake() override;

    Ref<Camera> camera;
    float orthographicSizeOffset = 0;
};
