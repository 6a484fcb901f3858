#pragma once

#include "platform/objects/Object.h"
#include "platform/objects/Routine.h"

// Routines for simple animations, for the caller to start or await. Each steps once a frame, on real time or on game
// time, and ends exactly on its target. One whose object is destroyed runs out its time without it.
class CoroutineUtils {
public:
    static Routine Move(Ref<Object> transform, float3 from, float3 to, float duration, bool realtime = false);
    static Routine Scale(Ref<Object> transform, float3 from, float3 to, float duration, bool realtime = false,
                         Action callback = {});
    static Routine QuadraticBezier(Ref<Object> transform, float3 from, float3 to, float3 control, float duration,
                                   bool realtime = false);

    // A delay of 0 calls at the first step.
    static Routine Delay(float seconds, Action callback, bool realtime = false);
    static Routine Sequence(Routine routine0, Routine routine1);
};
