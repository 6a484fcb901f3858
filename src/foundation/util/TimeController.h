#pragma once

#include <memory>

#include "foundation/util/ITimeServer.h"
#include "foundation/util/TimeStamp.h"
#include "platform/objects/Event.h"
#include "platform/objects/Routine.h"
#include "platform/objects/Time.h"

namespace Kestrom {

// The clock that the player cannot set: read once from a time server, then advanced by real time. The shops' deals
// renew by it.
class TimeController {
public:
    enum class State { None, Synching, Synced, NotSynced };

    static TimeController& Instance();
    TimeController();

    // At the end of every attempt, failed ones included.
    Event<TimeController&> Changed;

    void Synchronize();
    void OptionalSynchronize();  // only after a failed attempt

    State CurrentState() const;
    void SetCurrentState(State value) { state = value; }
    bool Synced() const { return state == State::Synced; }

    const TimeStamp& GetTimeStamp() const { return stamp; }
    void SetTimeStamp(const TimeStamp& value) { stamp = value; }
    double SyncedLocalSeconds() const { return stamp.SyncedLocalSeconds; }
    double SyncedServerSeconds() const { return stamp.SyncedServerSeconds; }

    double CurrentLocalSeconds() const { return Time::RealNow(); }
    double CurrentServerSeconds() const { return stamp.GetServerSeconds(CurrentLocalSeconds()); }
    DateTime ServerNow() const { return stamp.GetServerTime(CurrentLocalSeconds()); }
    DateTime Now() const { return stamp.GetLocalTime(CurrentServerSeconds()); }

    DateTime GetLocalTime(double server) const { return stamp.GetLocalTime(server); }
    DateTime GetLocalTimeFromLocalSeconds(double local) const { return stamp.GetLocalTimeFromLocalSeconds(local); }
    DateTime GetServerTime(double local) const { return stamp.GetServerTime(local); }
    DateTime GetServerTimeFromServerSeconds(double server) const {
        return stamp.GetServerTimeFromServerSeconds(server);
    }

    // Makes `count` queries in a row on the calling thread.
    double Stress(int count) const;

private:
    Routine DoSynchronize();

    std::shared_ptr<ITimeServer> timeServer;  // shared with the worker, which may outlive the engine
    State state = State::None;
    TimeStamp stamp;
    RoutineHandle attempt;
};

}  // namespace Kestrom
