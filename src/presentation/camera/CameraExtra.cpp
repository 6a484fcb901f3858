/*
 * Enlarges an orthographic camera once in Awake so that a narrow screen still shows the reference
 * width, and measures what it sees. The measuring methods need the camera that Awake finds.
 */
#include "presentation/camera/CameraExtra.h"

#include "foundation/util/Logger.h"
#include "platform/render/Camera.h"

float CameraExtra::FrustumHeight() const {
    return camera->VisibleRect().Height();
}

float CameraExtra::FrustumWidth() const {
    return camera->VisibleRect().Width();
}

std::array<float3, 4> CameraExtra::CalculateFrustumCorners(float z) const {
    const auto [min, max] = camera->VisibleRect();
    return {float3(min, z), float3(min.x, max.y, z), float3(max, z), float3(max.x, min.y, z)};
}

void CameraExtra::Awake() {
    camera = Owner().GetInParents<Camera>();
    float& size = camera->orthographicSize;
    const float widening = referenceAspect.x / referenceAspect.y / camera->Aspect();

    if (preserveHorizontalFov) size *= widening;
    // With this flag alone, a 9:18 screen gives 0.5625 / 0.5 = 1.125, so a size of 8 becomes 9 and
    // the offset 1.
    if (keepMinHorizontalFov && widening > 1) {
        orthographicSizeOffset = size * widening - size;
        size += orthographicSizeOffset;
        Logger::Error("Changed");
    }
}
