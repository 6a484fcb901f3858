/*
 * Gathers pointer positions from press to release, drawing them as it goes, then hands the
 * finished line to OnDrawnLineEvent. Disabling the component discards the trace without an event.
 */
#include "game/board/SwipeControl.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Pointer.h"

float2 SwipeControl::MousePosition() const {
    return targetCamera->ScreenToWorldPoint({Input::PointerPosition(), 0});
}

void SwipeControl::Start() {
    lineRenderer->SetSorting(sortingLayer, sortingOrder);
}

void SwipeControl::Update() {
    if (Input::PointerDown() && !Pointer::OverUi()) swiping = true;
    if (!swiping) return;

    if (Input::PointerUp()) {
        // The release position itself is not added, so the line ends at the last point recorded.
        swiping = false;
        OnSwipingChange();
        return;
    }
    const float2 point = MousePosition();
    // With a delta of 0.1, a move of 0.05 adds no point, which keeps a resting pointer from
    // filling the trace.
    if (mousePositionTrace.empty() || glm::distance(point, mousePositionTrace.back()) >= delta) {
        mousePositionTrace.push_back(point);
        OnLineChange();
    }
}

// A swipe that auto-merge cuts short must not be carried on afterwards.
void SwipeControl::OnDisable() {
    swiping = false;
    mousePositionTrace.clear();
    if (lineRenderer) OnLineChange();
}

void SwipeControl::OnSwipingChange() {
    // The trace is emptied before the event goes out, so listeners work on a separate copy.
    const std::vector<float2> line = std::exchange(mousePositionTrace, {});
    OnLineChange();
    OnDrawnLineEvent(line);
}

void SwipeControl::OnLineChange() {
    const auto excess = std::ssize(mousePositionTrace) - limitPoint;
    // At 101 points with a limit of 100, the single oldest one goes.
    if (excess > 0) mousePositionTrace.erase(mousePositionTrace.begin(), mousePositionTrace.begin() + excess);
    lineRenderer->points = mousePositionTrace;
}
