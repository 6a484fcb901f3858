/*
 * Combines the state of the touch or pointer with whether the pointer is over the interface.
 */
#include "presentation/hud/InputUtils.h"

#include "platform/ui/Pointer.h"

bool InputUtils::PointerOverNothing(TouchPhase phase) {
    const auto touch = Input::CurrentTouch();
    // With no touch at all the answer is false, the same as for a touch on the interface.
    return touch && PointerOverNothing(*touch, phase);
}

// There is only one touch, and it is the pointer.
bool InputUtils::PointerOverNothing(const Touch&) {
    return !Pointer::OverUi();
}

bool InputUtils::PointerOverNothing(const Touch& touch, TouchPhase phase) {
    return touch.phase == phase && PointerOverNothing(touch);
}

// Looks at no phase, so it stays true for as long as the pointer is held off the interface.
bool InputUtils::PointerHoldOverNothing() {
    return Input::PointerHeld() && !Pointer::OverUi();
}
