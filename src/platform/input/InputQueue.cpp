/*
 * Queues the host's input in order of arrival and deals it out to frames. The host's calls only
 * append; TakeFrame applies events to the frame until a button changes or the back key comes, and
 * what is left waits for the next call.
 */
#include "platform/input/InputQueue.h"

#include <deque>

#include "platform/objects/EngineState.h"

namespace {

struct Queued {
    enum class Kind { Move, Press, Release, Wheel, Back, Keystroke };

    Kind kind;
    float2 point{};
    float notches = 0;
    Keystroke keystroke{};
};

using Kind = Queued::Kind;

std::deque<Queued>& Pending() {
    return EngineState<std::deque<Queued>>();
}

}  // namespace

// The position and the held state carry over, since they last from frame to frame.
void InputFrame::Settle() {
    delta = {};
    down = up = back = false;
    wheel = 0;
    typed.clear();
}

// Moves within one frame add up: from x = 10 to 14 and then 11, the delta is 4 - 3 = 1.
void InputFrame::MoveTo(float2 point) {
    delta += point - position;
    position = point;
}

// Only a change sets `down` or `up`. A second press while held sets neither, so it does not end
// the frame in TakeFrame.
void InputFrame::SetHeld(bool value) {
    down = value && !held;
    up = held && !value;
    held = value;
}

void InputQueue::Move(float2 point) {
    Pending().push_back({Kind::Move, point});
}

void InputQueue::Press(float2 point) {
    Pending().push_back({Kind::Press, point});
}

void InputQueue::Release(float2 point) {
    Pending().push_back({Kind::Release, point});
}

void InputQueue::Wheel(float notches) {
    Pending().push_back({.kind = Kind::Wheel, .notches = notches});
}

void InputQueue::Back() {
    Pending().push_back({Kind::Back});
}

void InputQueue::Type(std::string text) {
    Pending().push_back({.kind = Kind::Keystroke, .keystroke = {.text = std::move(text)}});
}

void InputQueue::Key(EditKey key) {
    Pending().push_back({.kind = Kind::Keystroke, .keystroke = {.text = {}, .key = key}});
}

void InputQueue::TakeFrame(InputFrame& frame) {
    frame.Settle();
    std::deque<Queued>& pending = Pending();
    // With a press, a release and a move queued, the first frame gets the press, the second the
    // release and the third the move.
    while (!pending.empty() && !frame.down && !frame.up && !frame.back) {
        Queued& event = pending.front();
        switch (event.kind) {
            case Kind::Move: frame.MoveTo(event.point); break;
            case Kind::Press:
            case Kind::Release:
                frame.MoveTo(event.point);
                frame.SetHeld(event.kind == Kind::Press);
                break;
            case Kind::Wheel: frame.wheel += event.notches; break;
            case Kind::Back: frame.back = true; break;
            // The text is moved out of the queued event, which is dropped just below.
            case Kind::Keystroke: frame.typed.push_back(std::move(event.keystroke)); break;
        }
        pending.pop_front();
    }
}
