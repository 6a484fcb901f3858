/*
 * Fits a root canvas to its camera's view and keeps the list of running canvases in the engine
 * state. Enabling adds the canvas and applies the fit, and SetMatch applies it again while
 * running. A nested canvas takes the camera of the one above it, and Apply leaves it alone.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/objects/EngineState.h"

namespace {

struct State {
    std::vector<Canvas*> running;
};

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return EngineState<State>().running;
}

Camera* Canvas::GetCamera() const {
    if (const Canvas* const outer = Outer()) return outer->GetCamera();
    return camera ? camera.Get() : Camera::Showing(Owner());
}

void Canvas::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    if (IsRunning()) Apply();
}

float Canvas::ScaleFactor() const {
    const float2 ratio = float2(Screen::Size()) / REFERENCE_SIZE;
    // The powers blend the two ratios. A screen of 1440 by 1920 has ratios 2 and 1.5: match 0
    // gives 2, match 1 gives 1.5 and 0.5 gives about 1.73.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::OnEnable() {
    EngineState<State>().running.push_back(this);
    BeginLayout();
    Apply();
}

void Canvas::OnDisable() {
    std::erase(EngineState<State>().running, this);
    EndLayout();
}

bool Canvas::Apply() {
    if (!IsRoot()) return false;
    Object& object = Owner();
    const float2 size = float2(Screen::Size()) / ScaleFactor();
    const bool resized = object.Size() != size;
    object.SetSize(size);

    if (const Camera* const viewer = GetCamera()) {
        const Rect view = viewer->VisibleRect();
        object.SetLocalScale(view.Height() / size.y);
        object.SetPosition({view.min + view.Size() * object.Pivot(), object.Position().z});
    }
    return resized;
}

const Canvas* Canvas::Outer() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
}
