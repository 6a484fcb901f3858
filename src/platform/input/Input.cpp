/*
 * Keeps two views of the player's input: the raw frame taken from the queue, and the seen frame
 * that the game polls. BeginFrame refreshes both once for the frame, and a captor cuts the seen
 * one off from the raw one.
 */
#include "platform/input/Input.h"

#include "platform/objects/Component.h"
#include "platform/objects/EngineState.h"

namespace {

struct State {
    InputFrame raw;
    InputFrame seen;
    Ref<const Object> captor;
};

}  // namespace

std::optional<Touch> Input::CurrentTouch() {
    const InputFrame& frame = Seen();
    // A press and a release cannot share a frame, because TakeFrame stops at the first of them.
    if (frame.down) return Touch{TouchPhase::Began, frame.position};
    if (frame.up) return Touch{TouchPhase::Ended, frame.position};
    if (!frame.held) return std::nullopt;
    return Touch{frame.delta == float2() ? TouchPhase::Stationary : TouchPhase::Moved, frame.position};
}

void Input::Capture(const Object& overlay) {
    EngineState<State>().captor = overlay;
}

const Object* Input::Captor() {
    const Object* const captor = EngineState<State>().captor;
    // A captor that is gone or inactive no longer captures, so no call is needed to end a capture.
    return captor && captor->ActiveInScene() ? captor : nullptr;
}

const InputFrame& Input::Raw() {
    return EngineState<State>().raw;
}

const InputFrame& Input::Seen() {
    return EngineState<State>().seen;
}

void Input::BeginFrame() {
    InputFrame& raw = EngineState<State>().raw;
    InputFrame& seen = EngineState<State>().seen;
    InputQueue::TakeFrame(raw);
    seen.Settle();
    // Settle has already cleared the seen frame; letting go here reports one release if the
    // pointer was held, and nothing after that.
    if (Captor()) return seen.SetHeld(false);

    // A press that began on the overlay stays unseen after the overlay has gone.
    seen.SetHeld(raw.down || (raw.held && seen.held));
    seen.MoveTo(raw.position);
    seen.back = raw.back;
    seen.wheel = raw.wheel;
    seen.typed = raw.typed;
}
