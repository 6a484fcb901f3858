#pragma once

#include "platform/objects/Math.h"

// The interfaces through which a component hears the pointer. An event starts at the topmost graphic under the pointer
// or, where there is none, at a collider. It climbs to the first object that has a handler of its kind, and every
// running handler on that object hears it.

struct PointerEvent {
    float2 position;  // pixels from the bottom left of the screen
    float2 world;     // the same point as the camera of what was hit sees it
};

// The object that hears a press also hears its end, wherever that happens. A click follows when the pointer was
// released over the same object and did not drag anything on the way.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// A drag begins once the pressed pointer has moved a little; OnBeginDrag is told where the press was.
class DragHandler {
public:
    virtual bool WantsDrag() const { return true; }  // otherwise the drag climbs on
    virtual void OnGrab() {}                         // at the press, even one that a child hears
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(float notches) = 0;

protected:
    ~ScrollHandler() = default;
};
