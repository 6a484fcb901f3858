/*
 * Schedule starts a timer, Reload runs the load when it ends, and RestartLostTimer checks at each
 * frame whether a reload still owed has lost its timer.
 */
#include "services/ads/AdReloader.h"

#include "foundation/util/Executor.h"
#include "platform/objects/Engine.h"

AdReloader::AdReloader(int longestDelay, Action load) : longestDelay(longestDelay), load(std::move(load)) {
    Engine::Current().FrameBegan += {this, &AdReloader::RestartLostTimer};
}

std::optional<int> AdReloader::Schedule() {
    if (timer.Running() || !Executor::Instance()) return std::nullopt;
    // With a cap of 3 the waits are 1, 2, 3, 3; after OnLoaded they start at 1 again.
    delay = std::min(delay + 1, longestDelay);
    StartTimer();
    return delay;
}

void AdReloader::StartTimer() {
    owed = true;
    timer = Executor::Delay(float(delay), {this, &AdReloader::Reload});
}

void AdReloader::RestartLostTimer() {
    if (owed && !timer.Running() && Executor::Instance()) StartTimer();
}

void AdReloader::Reload() {
    // Cleared before the load, which may schedule the next reload and set it again.
    owed = false;
    load();
}
