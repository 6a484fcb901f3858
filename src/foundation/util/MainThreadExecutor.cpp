#include "foundation/util/MainThreadExecutor.h"

#include "foundation/util/ActionQueue.h"
#include "platform/objects/EngineState.h"

namespace {

struct Pending : ActionQueue {};

}  // namespace

void MainThreadExecutor::Queue(Action action) {
    EngineState<Pending>().Add(std::move(action));
}

void MainThreadExecutor::Awake() {
    if (!instance) instance = this;
    EngineState<Pending>();  // only the engine's own thread may be the first to ask for it
}

void MainThreadExecutor::Update() {
    EngineState<Pending>().RunNext();
}
