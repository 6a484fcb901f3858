/*
 * Actions from other threads go into a queue held by the engine's state, and Update takes them out
 * one a frame; the delayed calls start routines on `instance` instead, which must have woken.
 */
#include "foundation/util/GlobalExecutor.h"

#include "foundation/util/ActionQueue.h"
#include "foundation/util/Executor.h"
#include "platform/objects/EngineState.h"

namespace {

// A type of its own gives this queue its own EngineState entry.
struct Pending : ActionQueue {};

Routine AtEndOfNextFrame(Action func) {
    co_await NextFrame();
    // Without the frame's wait before it, this would come at the end of the current frame.
    co_await EndOfFrame();
    func();
}

}  // namespace

void GlobalExecutor::ExecuteOnMainThread(Action action) {
    EngineState<Pending>().Add(std::move(action));
}

RoutineHandle GlobalExecutor::Delay(float secs, Action func) {
    return instance->StartRoutine(Executor::DoRealtimeDelay(secs, std::move(func)));
}

void GlobalExecutor::ExecuteOnNextEndFrame(Action func) {
    instance->StartRoutine(AtEndOfNextFrame(std::move(func)));
}

void GlobalExecutor::Awake() {
    if (!instance) instance = this;
    EngineState<Pending>();  // only the engine's own thread may be the first to ask for it
}

void GlobalExecutor::Update() {
    EngineState<Pending>().RunNext();
}
