#pragma once

#include <optional>

#include "platform/input/InputQueue.h"

class Object;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    float2 position;
};

// What the player is doing in this frame, for the game to poll. The pointer is the only touch there is.
class Input {
public:
    static float2 PointerPosition() { return Seen().position; }  // pixels from the bottom left
    static bool PointerDown() { return Seen().down; }
    static bool PointerHeld() { return Seen().held; }
    static bool PointerUp() { return Seen().up; }
    static std::optional<Touch> CurrentTouch();  // from the frame of the press to that of the release

    static bool BackReleased() { return Seen().back; }
    static float Wheel() { return Seen().wheel; }
    static const std::vector<Keystroke>& Typed() { return Seen().typed; }

    // While `overlay` is active, pointer events reach only what is below it, and from the next frame on the calls above
    // report nothing. A press under way is reported as released, so that no drag is left hanging.
    static void Capture(const Object& overlay);
    static const Object* Captor();

    // The frame as it really was, captured or not: for the overlay and for pointer dispatch.
    static const InputFrame& Raw();

private:
    friend class Engine;

    static void BeginFrame();
    static const InputFrame& Seen();
};
