#pragma once

#include "platform/objects/Math.h"

class Object;

// Turns the pointer's presses, moves and wheel into calls of the handlers in PointerHandlers.h. The interface comes
// first, and any graphic that takes the pointer shields the colliders behind it. Of overlapping colliders that lead to
// a handler, the one under the last camera wins, then the one with the lowest z, then the smallest.
class Pointer {
public:
    // Whether a graphic, or an overlay that captured the input, is under the pointer. The first answer of a frame holds
    // for all of it, so a press that closes a popup does not also count as one on what was behind.
    static bool OverUi();

    // The object that would hear a press at a screen point.
    static Object* PressTargetAt(float2 screenPoint);

private:
    friend class Engine;

    static void Dispatch();
};
