#pragma once

#include <optional>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

// An upright orthographic view of the world, centred on its object and covering the whole screen. A viewport point runs
// from (0, 0) at the bottom left to (1, 1); a screen point is in pixels. The z of both is the distance in front of the
// camera.
class Camera final : public Component {
public:
    float orthographicSize = 5;  // half the visible height, in world units
    int depth = 0;               // cameras draw from the lowest depth to the highest
    uint32_t layerMask = ~0u;    // a bit for each Object::Layer that it shows
    std::optional<Color> background;
    bool isMain = false;

    // The running camera marked as main; failing that, the first to draw.
    static Camera* Main();

    // The running cameras, in the order they draw.
    static const std::vector<Camera*>& All();

    // The last camera to draw the object's layer, if any does.
    static Camera* Showing(const Object& object);

    bool Sees(int layer) const { return layerMask >> layer & 1; }
    float Aspect() const;
    Rect VisibleRect() const;

    float3 WorldToViewportPoint(float3 world) const;
    float3 ViewportToWorldPoint(float3 viewport) const;
    float3 WorldToScreenPoint(float3 world) const;
    float3 ScreenToWorldPoint(float3 screen) const;

    // For a target of `size` pixels, which keeps the visible height.
    Affine WorldToPixels(float2 size) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
