/*
 * Runs each synchronization as a routine on the Executor while a worker thread asks the time
 * server. The routine polls the worker once a frame, then sets the state and the stamp, from which
 * all later times are computed, and raises Changed last so that listeners see both.
 */
#include "foundation/util/TimeController.h"

#include "foundation/util/Executor.h"
#include "foundation/util/Logger.h"
#include "foundation/util/NtpTimeServer.h"
#include "platform/net/WorkerTask.h"
#include "platform/objects/EngineState.h"

namespace Kestrom {

TimeController& TimeController::Instance() {
    return EngineState<TimeController>();
}

TimeController::TimeController() : timeServer(std::make_shared<NtpTimeServer>()) {}

// A prestige stops the executor's routines, and an attempt cut short that way has failed.
TimeController::State TimeController::CurrentState() const {
    return state == State::Synching && !attempt.Running() ? State::NotSynced : state;
}

void TimeController::Synchronize() {
    // Asks CurrentState, not `state`: after a stopped attempt `state` remains Synching and would
    // block every later one.
    if (CurrentState() == State::Synching) return Logger::Log<TimeController>("Synching is in progress");
    attempt = Executor::Start(DoSynchronize());
}

void TimeController::OptionalSynchronize() {
    if (CurrentState() != State::NotSynced) return;
    Logger::Log<TimeController>("Try to resync");
    Synchronize();
}

double TimeController::Stress(int count) const {
    // Each query can wait up to 3 s for its reply, so a count of 10 may hold the caller for 30 s.
    for (int i = 0; i < count; ++i) timeServer->GetTime();
    return 0;
}

Routine TimeController::DoSynchronize() {
    Logger::Log<TimeController>("Start Synching..");
    state = State::Synching;
    // The worker gets its own share of the server and no pointer to this object, so it can finish
    // after the controller is gone.
    WorkerTask<DateTime> query([server = timeServer] { return server->GetTime(); });
    while (!query.Done()) co_await NextFrame();

    DateTime serverTime;
    try {
        serverTime = query.Take();
    } catch (const std::exception& fault) {
        Logger::Error<TimeController>("Error {0}", fault.what());
    }
    // Both a fault and a missing answer leave the year 1, which this test catches.
    state = serverTime.Year() < 1000 ? State::NotSynced : State::Synced;
    if (!Synced()) {
        Logger::Error<TimeController>("Cannot get server time");
        // The device's clock stands in, so the stamp is usable after a failure too, while the
        // state still says NotSynced.
        serverTime = DateTime::UtcNow();
    }
    stamp = TimeStamp(serverTime, DateTime::Now(), CurrentLocalSeconds());
    Changed(*this);
    Logger::Log<TimeController>("Finish Synching..");
}

}  // namespace Kestrom
