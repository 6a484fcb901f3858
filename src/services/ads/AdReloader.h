#pragma once

#include <optional>

#include "platform/objects/Routine.h"

// Asks again for an ad that failed to load, waiting one game second longer each time, up to a cap. Its timer runs on
// the Executor, whose routines a prestige stops; a timer lost that way is started again, since nothing else would ever
// ask for the ad.
class AdReloader : public Tracked {
public:
    AdReloader(int longestDelay, Action load);

    // The delay in seconds; nothing when a reload is waiting already or there is no Executor.
    std::optional<int> Schedule();
    void OnLoaded() { delay = 0; }

private:
    void StartTimer();
    void RestartLostTimer();
    void Reload();

    const int longestDelay;
    const Action load;
    int delay = 0;
    bool owed = false;
    RoutineHandle timer;
};
