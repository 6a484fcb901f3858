/*
 * Looks up the scene's camera pair when none is held or the held one is gone, and converts points
 * between cameras by way of their shared viewport position.
 */
#include "presentation/camera/CameraExchange.h"

#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"

Ref<CameraExchange> CameraExchange::Instance() {
    static Ref<CameraExchange> found;
    if (!found) found = Scene::Find<CameraExchange>();
    return found;
}

float CameraExchange::GetPercentCamera() const {
    return mainCamera->orthographicSize / uiCamera->orthographicSize;
}

float3 CameraExchange::Convert(float3 point, const Ref<Camera>& from, const Ref<Camera>& to) {
    return to->ViewportToWorldPoint(from->WorldToViewportPoint(point));
}
