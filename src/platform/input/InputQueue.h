#pragma once

#include <string>
#include <vector>

#include "platform/objects/Math.h"

enum class EditKey { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

// Typed or pasted UTF-8 text, or else an editing key.
struct Keystroke {
    std::string text;
    EditKey key = EditKey::None;
};

// What the player did in one frame.
struct InputFrame {
    float2 position;  // pixels from the bottom left
    float2 delta;     // since the frame before
    bool down = false;
    bool held = false;  // from the frame of `down` up to, but not in, that of `up`
    bool up = false;
    bool back = false;
    float wheel = 0;  // notches, positive away from the player
    std::vector<Keystroke> typed;

    // Moves on to the next frame, in which nothing has happened yet.
    void Settle();
    void MoveTo(float2 point);
    void SetHeld(bool value);
};

// Where the host puts what the player does. A frame takes events up to the first change of a button and leaves the
// rest to later frames, so even the fastest click has a frame for its press and one for its release, each in its place.
class InputQueue {
public:
    static void Move(float2 point);
    static void Press(float2 point);
    static void Release(float2 point);
    static void Wheel(float notches);
    static void Back();  // the back key was released
    static void Type(std::string text);
    static void Key(EditKey key);

    static void TakeFrame(InputFrame& frame);
};
