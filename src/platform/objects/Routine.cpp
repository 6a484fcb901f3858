/*
 * Passes control between nested routines: awaiting one gives it the caller's RoutineRun and
 * resumes it at once, and its end resumes the caller. A Wait instead records in the run which
 * frame to resume and when, and control returns to Scheduler::Step.
 */
#include "platform/objects/Routine.h"

#include "platform/objects/Scheduler.h"
#include "platform/objects/Time.h"

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The no-op handle returns control to Step, both when the outermost routine ends and when the
    // run was stopped meanwhile.
    return promise.caller && promise.run->Running() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    RoutineRun* const run = caller.promise().run;
    if (!run->Running()) return std::noop_coroutine();
    frame.promise().run = run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void RoutineHandle::Stop() const {
    if (run) run->Stop();
}

void Wait::await_suspend(Routine::Frame waiting) const noexcept {
    RoutineRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.kind = kind;
    run.until = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds;
    // IsDue refuses this same frame, so even a wait of zero seconds lasts until the next.
    run.sinceFrame = Time::Frame();
}

Routine WaitFor(RoutineHandle other) {
    while (other.Running()) co_await NextFrame();
}
