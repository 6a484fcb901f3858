/*
 * Turns callbacks into coroutines and runs them on the one shared host. The static calls wrap a
 * callback in a routine from the Do and IRepeat families and pass it to Start, which hands it to
 * `instance`; an Executor must therefore have woken before the first of them. Callbacks are moved
 * into the routine, which keeps them until it ends.
 */
#include "foundation/util/Executor.h"

#include "foundation/util/IPeriodic.h"

namespace {

Wait WaitOnClock(float seconds, bool realtime) {
    return realtime ? WaitRealSeconds(seconds) : WaitSeconds(seconds);
}

}  // namespace

void Executor::Awake() {
    // A later Executor leaves the reference alone while the first still holds it.
    if (!instance) instance = this;
}

RoutineHandle Executor::Start(Routine routine) {
    return instance->StartRoutine(std::move(routine));
}

RoutineHandle Executor::Delay(float delay, Action callback) {
    return Start(DoDelay(delay, std::move(callback)));
}

RoutineHandle Executor::RealtimeDelay(float delay, Action callback) {
    return Start(DoRealtimeDelay(delay, std::move(callback)));
}

void Executor::ExecuteOnEndFrame(Action func) {
    Start(LateFrameExecute(std::move(func)));
}

RoutineHandle Executor::RunUpdate(Action func, float delay) {
    return Start(DoUpdate(std::move(func), delay));
}

RoutineHandle Executor::ScheduleRepeat(Action func, float period, bool realtime) {
    return Start(IRepeat(std::move(func), period, realtime));
}

RoutineHandle Executor::RunLateUpdate(Action func, float delay) {
    return Start(DoLateUpdate(std::move(func), delay));
}

RoutineHandle Executor::ScheduleRepeat(Action func, float duration, float period, bool realtime, Action onComplete) {
    return Start(IRepeat(std::move(func), duration, period, realtime, std::move(onComplete)));
}

RoutineHandle Executor::Run(Progress func, float duration, bool realtime, Action onComplete) {
    return Start(DoRun(std::move(func), duration, realtime, std::move(onComplete)));
}

void Executor::Run(IPeriodic& clock) {
    Start(DoRun(&clock));
}

Routine Executor::DoDelay(float delay, Action callback) {
    co_await WaitSeconds(delay);
    callback();
}

Routine Executor::DoRealtimeDelay(float delay, Action callback) {
    co_await WaitRealSeconds(delay);
    callback();
}

Routine Executor::LateFrameExecute(Action func) {
    co_await EndOfFrame();
    func();
}

Routine Executor::DoUpdate(Action func, float delay) {
    // Passes on the routine of IRepeat instead of awaiting it, so the first call comes before any
    // wait.
    return IRepeat(std::move(func), delay, false);
}

Routine Executor::DoLateUpdate(Action func, float delay) {
    while (true) {
        co_await WaitSeconds(delay);
        co_await EndOfFrame();
        func();
    }
}

Routine Executor::IRepeat(Action func, float period, bool realtime) {
    while (true) {
        func();
        co_await WaitOnClock(period, realtime);
    }
}

Routine Executor::IRepeat(Action func, float duration, float period, bool realtime, Action onComplete) {
    // Counts nominal periods, not measured time. With a duration of 1 and a period of 0.4, `func`
    // runs for 0, 0.4 and 0.8, and `onComplete` follows one more wait, at about 1.2.
    for (float elapsed = 0; elapsed <= duration; elapsed += period) {
        func();
        co_await WaitOnClock(period, realtime);
    }
    onComplete();
}

Routine Executor::DoRun(Progress func, float duration, bool realtime, Action onComplete) {
    for (float elapsed = 0; elapsed <= duration;) {
        // A duration of 0 yields the fraction 1, not 0 divided by 0. With a duration of 1 and
        // frames of 0.4 s the fractions are 0, 0.4 and 0.8; then 1.2 ends the loop, so final
        // values belong in `onComplete`.
        func(duration > 0 ? elapsed / duration : 1);
        elapsed += realtime ? Time::RealDelta() : Time::Delta();
        co_await NextFrame();
    }
    onComplete();
}

Routine Executor::DoRun(IPeriodic* clock) {
    const Lifeline life = LifeOf(clock);
    while (clock->TimeRemaining() > 0) {
        clock->Step(Time::Delta());
        co_await NextFrame();
        // The clock may have died during the wait, so this comes before the loop condition touches
        // it again. An empty lifeline tells nothing, and the routine then goes on.
        if (!life.Empty() && !life.Alive()) co_return;
    }
    clock->SetActivated(false);
    clock->OnDeactivated();
    clock->RaiseOnDeactivatedEvent();
}

Routine Executor::DoRun(Action func, float delay, float duration, Action onComplete) {
    // Drops the fraction, so that a plain action can use the loop of the other DoRun.
    const Progress everyFrame = [func](float) { func(); };
    co_await WaitSeconds(delay);
    co_await DoRun(everyFrame, duration, false, onComplete);
}
