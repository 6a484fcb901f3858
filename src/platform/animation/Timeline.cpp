/*
 * Builds a timeline from its data and checks it on the way: a negative length, or an event after
 * the end, is fatal, while an event exactly at the end is allowed.
 */
#include "platform/animation/Timeline.h"

#include <algorithm>

#include "platform/animation/Keyframes.h"

Timeline::Timeline(std::string name, const DataValue& data)
    : name(std::move(name)), duration(data["duration"].Float()) {
    data["duration"].Require(duration >= 0, "must not be negative");
    for (const KeyData& key : KeyData::ReadAll(data["events"])) {
        key.value.Require(key.time <= duration, "comes after the end");
        events.push_back({key.time, key.value.Text()});
    }
}

bool Timeline::HasEvent(std::string_view eventName) const {
    return std::ranges::find(events, eventName, &Marker::name) != events.end();
}
