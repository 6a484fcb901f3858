#include "platform/objects/Component.h"

#include "platform/objects/Guarded.h"
#include "platform/objects/Log.h"
#include "platform/objects/Scene.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (removed || !owner->ActiveInScene()) {
        Log::Warning("A routine cannot start on the inactive object " + owner->name);
        return {};
    }
    RoutineRun& run = Scene::Current().scheduler.Adopt(std::move(routine));
    const RoutineHandle handle(run);
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.Running(); });
    routines.push_back(handle);
    Scheduler::Step(run);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

void Component::Remove() {
    if (removed) return;
    Finish();
    Retire();
    owner->Detach(*this);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportCaught(TypeName(typeid(*this)));
    }
}

// Brings the hooks called so far in line with the flags. Any hook may change those flags and so re-enter here.
void Component::Sync() {
    if (held) return;
    if (!awake && !removed && owner->ActiveInScene()) {
        awake = true;
        held = true;  // or an Awake that switches its component or object on would get OnEnable in its midst
        Call(&Component::Awake);
        held = false;
    }
    const bool shouldRun = awake && enabled && !removed && owner->ActiveInScene();
    if (shouldRun == running) return;
    running = shouldRun;
    Scene::Current().OnRunningChanged(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (removed) return;
    removed = true;
    StopAllRoutines();
    Sync();
    if (awake) Call(&Component::OnDestroy);
}
