/*
 * Ties OnEvent to the bus between enabling and disabling.
 */
#include "foundation/events/EventListener.h"

#include "foundation/events/EventDispatcher.h"

void EventListener::OnEnable() {
    if (!eventName.empty()) EventDispatcher::Instance().AddListener(eventName, {this, &EventListener::OnEvent});
}

void EventListener::OnDisable() {
    // A newly built handler equals the added one, but eventName must not have changed since.
    EventDispatcher::Instance().RemoveListener(eventName, {this, &EventListener::OnEvent});
}
