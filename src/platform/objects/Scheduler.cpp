#include "platform/objects/Scheduler.h"

#include "platform/objects/Guarded.h"
#include "platform/objects/Time.h"

namespace {

// Waits are given in single precision; without some slack 0.1 s would take seven frames of 1/60 s.
constexpr double SLACK = 1e-5;

bool IsDue(const RoutineRun& run) {
    if (run.kind == Wait::Kind::EndOfFrame || run.sinceFrame == Time::Frame()) return false;
    return (run.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + SLACK >= run.until;
}

}  // namespace

RoutineRun& Scheduler::Adopt(Routine routine) {
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine)));
    run.routine.frame.promise().run = &run;
    run.waiting = run.routine.frame;
    return run;
}

void Scheduler::Step(RoutineRun& run) {
    run.waiting.resume();
    if (!run.routine.frame.done()) return;
    run.Stop();
    Guarded("a routine", [&] { run.routine.await_resume(); });
}

void Scheduler::ResumeDue() {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (IsDue(*runs[i]) && runs[i]->Running()) Step(*runs[i]);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->kind == Wait::Kind::EndOfFrame && runs[i]->Running()) Step(*runs[i]);
    }
}

void Scheduler::Sweep() {
    // Destroying a routine's locals may start another routine, so the list is walked by index.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i]->Running()) runs[i].reset();
    }
    std::erase(runs, nullptr);
}

int Scheduler::RunningCount() const {
    return int(std::count_if(runs.begin(), runs.end(), [](const auto& run) { return run->Running(); }));
}
