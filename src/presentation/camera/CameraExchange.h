#pragma once

#include "platform/objects/Component.h"

class Camera;

// Converts a point that one camera sees into the point that another sees at the same place on the screen.
class CameraExchange : public Component {
public:
    static Ref<CameraExchange> Instance();  // null in a scene that has none

    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;  // the board's
    Ref<Camera> coinCamera;

    float3 UIToMain(float3 point) const { return Convert(point, uiCamera, mainCamera); }
    float3 MainToUI(float3 point) const { return Convert(point, mainCamera, uiCamera); }
    float3 UIToCoin(float3 point) const { return Convert(point, uiCamera, coinCamera); }
    float3 CoinToUI(float3 point) const { return Convert(point, coinCamera, uiCamera); }
    float3 CoinToMain(float3 point) const { return Convert(point, coinCamera, mainCamera); }
    float3 MainToCoin(float3 point) const { return Convert(point, mainCamera, coinCamera); }

    // The length in the board's world of one unit of the interface's.
    float GetPercentCamera() const;

private:
    static float3 Convert(float3 point, const Ref<Camera>& from, const Ref<Camera>& to);
};
