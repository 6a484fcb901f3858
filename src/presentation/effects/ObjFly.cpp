/*
 * Eases an icon from where it is to a fixed or moving goal, then runs the callback. A flight that
 * is replaced never runs its callback.
 */
#include "presentation/effects/ObjFly.h"

void ObjFly::FlyTo(float3 position, float duration, CallBack callBack) {
    coFly.Stop();
    coFly = StartRoutine(Fly(position, nullptr, duration, std::move(callBack)));
}

void ObjFly::FlyTo(const Object& target, float duration, CallBack callBack) {
    coFly.Stop();
    coFly = StartRoutine(Fly(target.Position(), target, duration, std::move(callBack)));
}

Routine ObjFly::Fly(float2 goal, Ref<const Object> followed, float duration, CallBack callBack) {
    const float2 start = Position();
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        // GetX(0.5) is 1 - 0.125, so at half time the icon has covered 87.5% of the way.
        SetPosition(Lerp(start, goal, GetX(t / duration)));
        co_await NextFrame();
        // If the target is destroyed during the flight, the icon goes on to its last known
        // position.
        if (followed) goal = followed->Position();
    }
    SetPosition(goal);
    if (callBack) callBack();
}
