#pragma once

#include "platform/objects/Component.h"

class IPeriodic;

// The host of the routines that belong to no component of their own, with the ready-made kinds. Each scene brings one,
// and a reload ends all that runs on it. Times are game seconds unless a call says otherwise.
class Executor : public Component {
public:
    using Progress = Delegate<void(float)>;

    static inline Ref<Executor> instance;
    static Executor* Instance() { return instance; }

    static RoutineHandle Start(Routine routine);
    static void Stop(const RoutineHandle& routine) { routine.Stop(); }

    // Never calls within the same frame.
    static RoutineHandle Delay(float delay, Action callback);
    static RoutineHandle RealtimeDelay(float delay, Action callback);
    static void ExecuteOnEndFrame(Action func);

    // Calls at once, then after every `delay`; 0 is every frame.
    static RoutineHandle RunUpdate(Action func, float delay = 0);
    static RoutineHandle ScheduleRepeat(Action func, float period, bool realtime);

    // Calls at the end of the frame after every `delay`.
    static RoutineHandle RunLateUpdate(Action func, float delay = 0);

    // Calls at 0, `period`, twice `period` and so on while that is within `duration`.
    static RoutineHandle ScheduleRepeat(Action func, float duration, float period, bool realtime, Action onComplete);

    // Calls at once and then every frame with the fraction done, which need not reach 1.
    static RoutineHandle Run(Progress func, float duration, bool realtime, Action onComplete = {});

    // Steps the clock at once and then every frame, and switches it off when no time remains. A clock that is not
    // Tracked must outlive the scene.
    static void Run(IPeriodic& clock);

    // The same routines, not yet started.
    static Routine DoDelay(float delay, Action callback);
    static Routine DoRealtimeDelay(float delay, Action callback);
    static Routine LateFrameExecute(Action func);
    static Routine DoUpdate(Action func, float delay);
    static Routine DoLateUpdate(Action func, float delay);
    static Routine IRepeat(Action func, float period, bool realtime);
    static Routine IRepeat(Action func, float duration, float period, bool realtime, Action onComplete);
    static Routine DoRun(Progress func, float duration, bool realtime, Action onComplete);
    static Routine DoRun(IPeriodic* clock);

    // After `delay`, calls every frame for `duration`.
    static Routine DoRun(Action func, float delay, float duration, Action onComplete);

private:
    void Awake() override;
    using Component::Start;  // the hook, which the static Start would hide
};
