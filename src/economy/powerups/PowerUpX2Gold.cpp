/*
 * Announces X2GOLD_CHANGE when double gold starts and when it ends; a start calls
 * CountDownRestarted before the event.
 */
#include "economy/powerups/PowerUpX2Gold.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"

void PowerUpX2Gold::OnActivated() {
    CountDownRestarted();
    EventDispatcher::Instance().Dispatch(EventName::X2GOLD_CHANGE);
}

void PowerUpX2Gold::OnDeactivated() {
    EventDispatcher::Instance().Dispatch(EventName::X2GOLD_CHANGE);
}
