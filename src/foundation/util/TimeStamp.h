/*
 * Converts times through offsets from one synchronised moment. Each method takes the distance
 * between its argument and the synced value on the same time line, then adds it to the synced
 * value it wants, so both clocks are taken to run at the same rate.
 */
#pragma once

#include "foundation/util/TimeUtils.h"

namespace Kestrom {

// One synchronisation, which ties two time lines together: local seconds are the engine's real time, and server seconds
// count from the year 1.
struct TimeStamp {
    TimeStamp() = default;
    // The server seconds are derived from `serverTime`, so both server fields describe the same
    // moment.
    TimeStamp(DateTime serverTime, DateTime localTime, double localSeconds)
        : SyncedLocalSeconds(localSeconds),
          SyncedServerSeconds(TimeUtils::TicksToSeconds(serverTime.ticks)),
          SyncedServerTime(serverTime),
          SyncedLocalTime(localTime) {}

    // Synced at local second 100, a `local` of 130 gives the synced server seconds plus 30; a
    // `local` of 90 gives 10 less.
    double GetServerSeconds(double local) const { return SyncedServerSeconds + (local - SyncedLocalSeconds); }
    double GetLocalSeconds(double server) const { return SyncedLocalSeconds + (server - SyncedServerSeconds); }
    DateTime GetServerTime(double local) const { return SyncedServerTime.AddSeconds(local - SyncedLocalSeconds); }
    DateTime GetLocalTime(double server) const { return SyncedLocalTime.AddSeconds(server - SyncedServerSeconds); }
    DateTime GetServerTimeFromServerSeconds(double server) const {
        return SyncedServerTime.AddSeconds(server - SyncedServerSeconds);
    }
    DateTime GetLocalTimeFromLocalSeconds(double local) const {
        return SyncedLocalTime.AddSeconds(local - SyncedLocalSeconds);
    }

    double SyncedLocalSeconds = 0;
    double SyncedServerSeconds = 0;
    DateTime SyncedServerTime;
    DateTime SyncedLocalTime;
};

}  // namespace Kestrom
