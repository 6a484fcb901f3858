#pragma once

#include <optional>

#include "platform/animation/Timeline.h"

// A position on a Timeline. It is given a frame's time and then moves from one event to the next, so that each comes
// exactly once however long the frame is, and whoever handles one may restart or replace the playhead.
//
//     playhead.Give(Time::Delta());
//     while (const auto cue = playhead.NextCue()) ...
class Playhead {
public:
    // An event, or the end of one pass.
    struct Cue {
        bool isEnd;
        std::string_view name;  // of the event; at the end, of the timeline
    };

    Playhead() = default;
    Playhead(const Timeline& timeline, bool loop) : timeline(&timeline), loop(loop && timeline.duration > 0) {}

    bool Moving() const { return timeline && !ended; }
    float Seconds() const { return float(position); }  // into the present pass

    // The events before the new position count as past, and the others as still to come.
    void Seek(float seconds);

    void Give(float seconds);

    // Moves to the next cue within the time given; when there is none, to the end of that time.
    std::optional<Cue> NextCue();

private:
    const Timeline* timeline = nullptr;
    bool loop = false;
    bool ended = false;
    double position = 0;
    std::optional<double> target;
    size_t nextEvent = 0;
};
