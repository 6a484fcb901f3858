#pragma once

#include <any>

#include "foundation/events/EventName.h"
#include "foundation/events/PriorityEventDispatcher.h"

extern template class PriorityEventDispatcher<std::string, std::any>;

// The game's one event bus. It outlives a scene reload, so a component adds its handlers when it is enabled and
// removes them when it is disabled.
//
//     EventDispatcher::Instance().AddListener(EventName::GEM_CHANGED, {this, &TopBanner::Refresh});
//     EventDispatcher::Instance().Dispatch(EventName::DOING_AUTO_MERGE, true);
class EventDispatcher : public PriorityEventDispatcher<std::string, std::any> {
public:
    static EventDispatcher& Instance();
};
