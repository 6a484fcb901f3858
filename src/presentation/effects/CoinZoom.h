#pragma once

#include "platform/objects/Component.h"

// The pulse of a counter icon when something lands on it. A new pulse replaces the running one.
class CoinZoom : public Component {
public:
    float timeEffect = 0.2f;  // seconds
    float zoomBase = 1.4f;    // the icon swells half way to this

    void Zoom();

private:
    void Awake() override { normalScale = Owner().LocalScale(); }
    Routine Pulse();

    float3 normalScale{1};
    RoutineHandle pulse;
};
