#pragma once

#include "platform/objects/Component.h"

// A second host, for work that must go on when the prestige has stopped every routine of the Executor.
class GlobalExecutor : public Component {
public:
    static inline Ref<GlobalExecutor> instance;

    // From any thread, once the first executor has woken. One action runs each frame.
    static void ExecuteOnMainThread(Action action);

    static RoutineHandle Delay(float secs, Action func);  // real time
    static void ExecuteOnNextEndFrame(Action func);

private:
    void Awake() override;
    void Update() override;
};
