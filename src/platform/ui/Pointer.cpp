/*
 * Follows one pointer from press to release and passes what it does to handlers found by climbing
 * from the object hit. Dispatch works in a fixed order: cut-off, movement, then one search for the
 * target that wheel, press and release share. A Gesture remembers who was pressed and who was
 * grabbed, which can be two objects, so later events go to them wherever the pointer is. The
 * overUi answer is kept beside it until the next Dispatch.
 */
#include "platform/ui/Pointer.h"

#include <tuple>

#include "platform/device/Screen.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Guarded.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Raycaster.h"

namespace {

// How far a press may wander before it is a drag, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.01f;

struct Target {
    Object* object = nullptr;
    Camera* camera = nullptr;
    bool ui = false;
};

// From a press to its release.
struct Gesture {
    Ref<Object> pressed;
    Ref<Object> grabbed;
    Ref<Camera> camera;
    float2 start;
    bool dragging = false;
};

struct State {
    Gesture gesture;
    std::optional<bool> overUi;
};

template <class Handler>
Handler* Listening(Component& component) {
    Handler* const handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
    // A drag handler that declines counts as absent, so ClimbTo goes on: a Slider that is not
    // interactable leaves the drag to a ScrollView above it.
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        if (handler && !handler->WantsDrag()) return nullptr;
    }
    return handler;
}

template <class Handler>
Object* ClimbTo(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (Listening<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

// Walks a copy of the components, since a handler may add or remove some.
template <class Handler, class... Parameters>
void Send(const Object* object, void (Handler::*hook)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    if (!object) return;
    for (Component* component : object->GetAll<Component>()) {
        Handler* const handler = Listening<Handler>(*component);
        if (handler) Guarded("a pointer handler", [&] { (handler->*hook)(arguments...); });
    }
}

Target ColliderAt(float2 point) {
    Target top;
    std::tuple<int, float, float> topRank;
    for (Camera* camera : Camera::All()) {
        const float2 world = camera->ScreenToWorldPoint({point, 0});
        for (const Collider* collider : Collider::All()) {
            Object& object = collider->Owner();
            if (!collider->OnLayers(camera->layerMask) || !collider->Contains(world)) continue;
            if (!ClimbTo<PressHandler>(&object) && !ClimbTo<DragHandler>(&object)) continue;
            const float2 size = collider->Bounds().Size();
            // Tuples compare from the left and the smallest wins, so the depth is negated: a
            // camera at depth 1 gives -1 and beats the 0 of one at depth 0, whatever the z. On a
            // tie the later collider replaces the earlier.
            const std::tuple rank{-camera->depth, object.Position().z, size.x * size.y};
            if (top.object && topRank < rank) continue;
            top = {&object, camera};
            topRank = rank;
        }
    }
    return top;
}

Target TargetAt(float2 point) {
    const Raycaster::Hit hit = Raycaster::Cast(point);
    if (hit.graphic) return {&hit.graphic->Owner(), hit.camera, true};
    // A captor without a hit still counts as interface, with no object, so colliders behind an
    // overlay hear nothing.
    return Input::Captor() ? Target{.ui = true} : ColliderAt(point);
}

PointerEvent EventAt(const Gesture& gesture, float2 point) {
    return {point, gesture.camera ? float2(gesture.camera->ScreenToWorldPoint({point, 0})) : point};
}

void Press(Gesture& gesture, const Target& target, float2 point) {
    gesture = {ClimbTo<PressHandler>(target.object), ClimbTo<DragHandler>(target.object), target.camera, point};
    Send(gesture.grabbed, &DragHandler::OnGrab);
    Send(gesture.pressed, &PressHandler::OnPointerDown, EventAt(gesture, point));
}

void Drag(Gesture& gesture, float2 point) {
    if (!gesture.grabbed) return;
    if (!gesture.dragging) {
        // On a screen 1000 high, a press has to get about 10 away from its start.
        if (glm::distance(point, gesture.start) < DRAG_THRESHOLD * float(Screen::Height())) return;
        gesture.dragging = true;
        // A pressed object other than the grabbed one is let go here, as with a button in a list
        // being scrolled, and gets no click later.
        if (gesture.pressed.Get() != gesture.grabbed.Get()) {
            Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, EventAt(gesture, point));
        }
        // The drag begins at the press and not where the threshold was crossed, so the distance
        // covered until then is not lost.
        Send(gesture.grabbed, &DragHandler::OnBeginDrag, EventAt(gesture, gesture.start));
    }
    Send(gesture.grabbed, &DragHandler::OnDrag, EventAt(gesture, point));
}

void Release(Gesture& gesture, const Target& target, float2 point) {
    const Gesture ended = std::exchange(gesture, {});
    const PointerEvent event = EventAt(ended, point);
    // A click needs the release to lead back to the pressed object. After a cut-off the target is
    // empty, so the pressed object hears OnPointerUp but no click.
    const bool clicked = !ended.dragging && ClimbTo<PressHandler>(target.object) == ended.pressed.Get();
    Send(ended.pressed, &PressHandler::OnPointerUp, event);
    if (clicked) Send(ended.pressed, &PressHandler::OnPointerClick, event);
    if (ended.dragging) Send(ended.grabbed, &DragHandler::OnEndDrag, event);
}

bool CutOffByOverlay(const Gesture& gesture) {
    const Object* const captor = Input::Captor();
    const Object* const held = gesture.pressed ? gesture.pressed : gesture.grabbed;
    return captor && held && !held->IsUnder(*captor);
}

}  // namespace

bool Pointer::OverUi() {
    std::optional<bool>& overUi = EngineState<State>().overUi;
    if (!overUi) overUi = Input::Captor() || Raycaster::Cast(Input::PointerPosition()).graphic;
    return *overUi;
}

Object* Pointer::PressTargetAt(float2 screenPoint) {
    return ClimbTo<PressHandler>(TargetAt(screenPoint).object);
}

void Pointer::Dispatch() {
    auto& [gesture, overUi] = EngineState<State>();
    const InputFrame& input = Input::Raw();
    overUi.reset();
    if (CutOffByOverlay(gesture)) Release(gesture, {}, input.position);
    if (input.delta != float2()) Drag(gesture, input.position);
    // Mere movement needs no search; OverUi makes its own when asked.
    if (!input.down && !input.up && input.wheel == 0) return;

    const Target target = TargetAt(input.position);
    overUi = target.ui;
    if (input.wheel != 0) Send(ClimbTo<ScrollHandler>(target.object), &ScrollHandler::OnScroll, input.wheel);
    // Press comes before release, so a tap that fits in one frame can still be a click.
    if (input.down) Press(gesture, target, input.position);
    if (input.up) Release(gesture, target, input.position);
}
