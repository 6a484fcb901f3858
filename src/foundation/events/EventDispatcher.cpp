/*
 * Instantiates the dispatcher template once and hands out the shared bus.
 */
#include "foundation/events/EventDispatcher.h"

template class PriorityEventDispatcher<std::string, std::any>;

EventDispatcher& EventDispatcher::Instance() {
    return EngineState<EventDispatcher>();
}
