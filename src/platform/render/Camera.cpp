/*
 * Keeps a list of the enabled cameras, sorted by depth when it is asked for, and converts points
 * between world, viewport and screen. The point conversions all go through the visible rectangle,
 * with screen points as viewport points scaled by the screen's size. Drawing uses a separate
 * transform that depends on the target's size instead.
 */
#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/objects/EngineState.h"

namespace {

struct RunningCameras {
    std::vector<Camera*> list;
};

std::vector<Camera*>& Running() {
    return EngineState<RunningCameras>().list;
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = All();
    const auto main = std::ranges::find_if(cameras, &Camera::isMain);
    if (main != cameras.end()) return *main;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::All() {
    std::vector<Camera*>& cameras = Running();
    // Depth is a public field that may change at any time, so the order is checked on each call.
    // Cameras of equal depth keep their relative order.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth)) std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Showing(const Object& object) {
    const int layer = object.Layer();
    Camera* last = nullptr;
    for (Camera* camera : All()) {
        if (camera->Sees(layer)) last = camera;
    }
    return last;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::VisibleRect() const {
    // With an aspect of 1.6 and a half height of 5, this is 16 by 10 units.
    return Rect::Around(Owner().Position(), float2(Aspect(), 1) * (2 * orthographicSize));
}

float3 Camera::WorldToViewportPoint(float3 world) const {
    const Rect visible = VisibleRect();
    return {(float2(world) - visible.min) / visible.Size(), world.z - Owner().Position().z};
}

float3 Camera::ViewportToWorldPoint(float3 viewport) const {
    const Rect visible = VisibleRect();
    return {visible.min + float2(viewport) * visible.Size(), viewport.z + Owner().Position().z};
}

float3 Camera::WorldToScreenPoint(float3 world) const {
    return WorldToViewportPoint(world) * float3(Screen::Size(), 1);
}

float3 Camera::ScreenToWorldPoint(float3 screen) const {
    return ViewportToWorldPoint(screen / float3(Screen::Size(), 1));
}

Affine Camera::WorldToPixels(float2 size) const {
    // Pixels per world unit: a target 1080 high with a half height of 5 gives 108. The offset then
    // puts the camera's position at the target's centre.
    const float scale = size.y / (2 * orthographicSize);
    return Affine::Of(size / 2.0f - float2(Owner().Position()) * scale, 0, float2(scale));
}

void Camera::OnEnable() {
    Running().push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a disabled camera must leave it.
    std::erase(Running(), this);
}
