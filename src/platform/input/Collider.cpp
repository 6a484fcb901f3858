/*
 * Keeps the running colliders in the engine's state; one that is enabled again goes to the end of
 * the list.
 */
#include "platform/input/Collider.h"

#include "platform/objects/EngineState.h"

namespace {

struct State {
    std::vector<Collider*> running;
};

}  // namespace

// This is the live list, so enabling or disabling a collider during a loop over it can invalidate
// the loop.
const std::vector<Collider*>& Collider::All() {
    return EngineState<State>().running;
}

void Collider::OnEnable() {
    EngineState<State>().running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(EngineState<State>().running, this);
}
