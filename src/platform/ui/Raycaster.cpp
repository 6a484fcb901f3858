/*
 * Finds the topmost graphic at a point by walking the object tree from each root canvas whose
 * camera runs. On the way down an inactive object, a stopped canvas or a refusing filter cuts off
 * everything under it, while the nearest Raycaster switches hits on or off. The walk goes on after
 * a hit, as a later graphic may be drawn over it.
 */
#include "platform/ui/Raycaster.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace {

bool Admits(const Object& object, float2 point, const Camera& camera) {
    if (const Canvas* const canvas = object.Get<Canvas>(); canvas && !canvas->IsRunning()) return false;
    return std::ranges::all_of(object.Components(), [&](const std::unique_ptr<Component>& component) {
        const auto* const filter = dynamic_cast<const RaycastFilter*>(component.get());
        // A filter that is not running sets no limit.
        return !filter || !component->IsRunning() || filter->IsRaycastLocationValid(point, camera);
    });
}

bool Takes(const Graphic& graphic, float2 point, const Camera& camera) {
    const Object* const captor = Input::Captor();
    return graphic.raycastTarget && graphic.IsRunning() && (!captor || graphic.Owner().IsUnder(*captor)) &&
           RectContainsScreenPoint(graphic.Owner(), point, camera);
}

void Search(const Object& object, bool casting, float2 point, Camera& camera, Raycaster::Hit& top) {
    if (!object.ActiveSelf() || !Admits(object, point, camera)) return;
    if (const Raycaster* const raycaster = object.Get<Raycaster>()) casting = raycaster->IsRunning();

    Graphic* const graphic = casting ? object.Get<Graphic>() : nullptr;
    if (graphic && Takes(*graphic, point, camera) && (!top.graphic || graphic->IsDrawnOver(*top.graphic))) {
        top = {graphic, &camera};
    }
    for (const Object* child : object.Children()) Search(*child, casting, point, camera, top);
}

}  // namespace

Raycaster::Hit Raycaster::Cast(float2 screenPoint) {
    // Sizes and places have to be current before they are compared with the point.
    Layout::ApplyAll();
    Hit top;
    for (const Canvas* canvas : Canvas::All()) {
        // Nested canvases are reached from their root; searched on their own they would escape the
        // filters above them.
        Camera* const camera = canvas->IsRoot() ? canvas->GetCamera() : nullptr;
        if (camera && camera->IsRunning()) Search(canvas->Owner(), false, screenPoint, *camera, top);
    }
    return top;
}

// The upright bounds come first: a rectangle scaled to nothing has no inverse to ask.
bool RectContainsScreenPoint(const Object& object, float2 screenPoint, const Camera& camera) {
    const float3 world = camera.ScreenToWorldPoint({screenPoint, 0});
    return object.WorldRect().Contains(world) && object.LocalRect().Contains(object.InverseTransformPoint(world));
}
