#include "platform/ui/Layout.h"

#include "platform/objects/Component.h"
#include "platform/objects/EngineState.h"

namespace {

// A change travels at least one level of nesting in each round. The limit only ends a quarrel between two layouts.
constexpr int MAX_ROUNDS = 8;

// Sizes that come from anchors are not exact.
constexpr float TOLERANCE = 0.01f;

struct State {
    std::vector<Layout*> running;
};

}  // namespace

void Layout::ApplyAll() {
    bool resized = true;
    for (int round = 0; resized && round < MAX_ROUNDS; ++round) {
        resized = false;
        for (Layout* layout : EngineState<State>().running) resized |= layout->Apply();
    }
}

void Layout::BeginLayout() {
    EngineState<State>().running.push_back(this);
}

void Layout::EndLayout() {
    std::erase(EngineState<State>().running, this);
}

bool Layout::Resize(Object& object, Axis axis, float length) {
    const float missing = length - object.Size()[int(axis)];
    if (std::abs(missing) < TOLERANCE) return false;
    float2 delta = object.SizeDelta();
    delta[int(axis)] += missing;
    object.SetSizeDelta(delta);
    return true;
}
