#pragma once

#include "platform/objects/Component.h"

// The light of one lap dot. It comes on with a short pulse of its glow.
class ExpItem : public Component {
public:
    int lapId = 0;
    float2 smallDotSize;
    float2 fakeBigDotSize;  // the overshoot
    float2 bigDotSize;
    float timeStretchToFakeBig = 0.2f;  // seconds
    float timeReturnBigSize = 0.1f;
    Ref<Object> exp_Glow_Rect;

    void ShowItem();
    void HideItem();

private:
    Routine Pulse();
    Routine ResizeGlow(float2 from, float2 to, float seconds);

    RoutineHandle IEShowDot;
};
