/*
 * Steps through a timeline within the time given. Give sets a target, and repeated calls to
 * NextCue move towards it until the target is used up.
 */
#include "platform/animation/Playhead.h"

#include <algorithm>
#include <cmath>

// Drops any time still to be spent. An event exactly at the new position is still to come.
void Playhead::Seek(float seconds) {
    if (!timeline) return;
    position = std::clamp(seconds, 0.0f, timeline->duration);
    nextEvent = std::ranges::count_if(timeline->events, [&](const auto& event) { return event.time < position; });
    target.reset();
    ended = false;
}

void Playhead::Give(float seconds) {
    if (!Moving()) return;
    // A time scale is often a length divided by a wanted duration, and either may be 0.
    target = std::isfinite(seconds) ? position + std::max(seconds, 0.0f) : timeline->duration;
}

std::optional<Playhead::Cue> Playhead::NextCue() {
    if (!target) return std::nullopt;

    if (nextEvent < timeline->events.size() && timeline->events[nextEvent].time <= *target) {
        const Timeline::Marker& event = timeline->events[nextEvent++];
        position = event.time;
        return Cue{false, event.name};
    }
    if (*target < timeline->duration) {
        position = *target;
        target.reset();
        return std::nullopt;
    }
    // The rest of the time carries over: at 1.5 of 2 seconds, 1 more gives a target of 2.5, an end
    // cue, then 0.5 of the next pass.
    if (loop) {
        *target -= timeline->duration;
        position = 0;
        nextEvent = 0;
    } else {
        target.reset();
        position = timeline->duration;
        ended = true;
    }
    return Cue{true, timeline->name};
}
