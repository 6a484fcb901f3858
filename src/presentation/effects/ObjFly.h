#pragma once

#include "foundation/events/CallBack.h"
#include "platform/objects/Component.h"

// A flying icon: fast at first, then slowing into its target. A new flight replaces the running one.
class ObjFly : public Component {
public:
    void FlyTo(float3 position, float duration, CallBack callBack);
    void FlyTo(const Object& target, float duration, CallBack callBack);  // follows it if it moves
    void FlySlowDownTo(float3 position, float duration) { FlyTo(position, duration, {}); }

    float2 Position() const { return Owner().Position(); }
    void SetPosition(float2 position) { Owner().SetPosition({position, Owner().Position().z}); }

    static float GetX(float t) { return 1 + (t - 1) * (t - 1) * (t - 1); }

private:
    Routine Fly(float2 goal, Ref<const Object> followed, float duration, CallBack callBack);

    RoutineHandle coFly;
};
