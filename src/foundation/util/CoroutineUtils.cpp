/*
 * Builds animations from a step function and a finishing action, which Executor::DoRun drives over
 * the duration. The finishing action sets the exact target, whatever the last step reached. The
 * lambdas capture by value because they outlive the call, and they test the Ref at each use, since
 * the object may be gone by then.
 */
#include "foundation/util/CoroutineUtils.h"

#include "foundation/util/Executor.h"

Routine CoroutineUtils::Move(Ref<Object> transform, float3 from, float3 to, float duration, bool realtime) {
    const auto place = [transform](float3 position) {
        if (transform) transform->SetPosition(position);
    };
    return Executor::DoRun([=](float t) { place(Lerp(from, to, t)); }, duration, realtime, [=] { place(to); });
}

Routine CoroutineUtils::Scale(Ref<Object> transform, float3 from, float3 to, float duration, bool realtime,
                              Action callback) {
    const auto resize = [transform](float3 scale) {
        if (transform) transform->SetLocalScale(scale);
    };
    const auto finish = [=] {
        resize(to);
        callback();
    };
    return Executor::DoRun([=](float t) { resize(Lerp(from, to, t)); }, duration, realtime, finish);
}

Routine CoroutineUtils::QuadraticBezier(Ref<Object> transform, float3 from, float3 to, float3 control, float duration,
                                        bool realtime) {
    const auto place = [=](float t) {
        const float u = 1 - t;
        // Blends between two blended points: at t = 0.5 the result is a quarter of `from`, half of
        // `control` and a quarter of `to`. At t = 1 only `to` remains.
        if (transform) transform->SetPosition(u * (u * from + t * control) + t * (u * control + t * to));
    };
    return Executor::DoRun(place, duration, realtime, [=] { place(1); });
}

Routine CoroutineUtils::Delay(float seconds, Action callback, bool realtime) {
    // Time is added before the wait. At 0.1 s a frame, a delay of 0.25 s is passed in the third
    // step and the callback runs in the fourth.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += realtime ? Time::RealDelta() : Time::Delta();
        co_await NextFrame();
    }
    callback();
}

Routine CoroutineUtils::Sequence(Routine routine0, Routine routine1) {
    co_await routine0;
    co_await routine1;
}
