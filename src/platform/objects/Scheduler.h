#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Routine.h"

// One started routine and what it now waits for.
struct RoutineRun : Tracked {
    explicit RoutineRun(Routine routine) : routine(std::move(routine)) {}

    bool Running() const { return Life().Alive(); }
    void Stop() const { Retire(); }

    Routine routine;
    std::coroutine_handle<> waiting;  // the innermost of the routines that await each other
    Wait::Kind kind = Wait::Kind::RealTime;
    double until = 0;
    int64_t sinceFrame = 0;
};

// Resumes the started routines, oldest first. An ended routine keeps its memory until Sweep, so it is safe to stop one
// from anywhere, its own step included.
class Scheduler {
public:
    // Takes the routine on without running it, so that its host knows of it before the first Step.
    RoutineRun& Adopt(Routine routine);
    static void Step(RoutineRun& run);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Sweep();

    int RunningCount() const;

private:
    std::vector<std::unique_ptr<RoutineRun>> runs;
};
