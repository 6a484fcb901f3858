#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventWithLine.h"
#include "platform/objects/Component.h"

class Camera;
class LineRenderer;

// The swipe style: the pointer draws a line over the board, and its release hands the line's points on.
class SwipeControl : public Component {
public:
    Ref<Camera> targetCamera;
    Ref<LineRenderer> lineRenderer;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    float delta = 0.1f;    // the least distance between two points
    int limitPoint = 100;  // beyond it, the oldest points are dropped

    EventWithLine OnDrawnLineEvent;  // world points, oldest first

    float2 MousePosition() const;  // in the world

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnSwipingChange();
    void OnLineChange();

    bool swiping = false;
    std::vector<float2> mousePositionTrace;
};
