#pragma once

#include "platform/input/Input.h"

// Tells a touch that is meant for the world from one on the interface.
class InputUtils {
public:
    static bool PointerOverNothing(TouchPhase phase);
    static bool PointerOverNothing(const Touch& touch);
    static bool PointerOverNothing(const Touch& touch, TouchPhase phase);
    static bool PointerHoldOverNothing();
};
