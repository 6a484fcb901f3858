/*
 * Feeds the artifact's level into the critical chance formula and announces the change.
 */
#include "economy/artifacts/ArtifactCriticalChance.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"

// Sets the bare benefit instead of the base class's 1 + benefit, so level 0 adds 0. The value is
// set before the event, so listeners read the new chance.
void ArtifactCriticalChance::OnUpgraded(Upgrader&) {
    parameter->SetValue(Benefit());
    EventDispatcher::Instance().Dispatch(EventName::CRITICAL_CHANGE);
}

AbstractEvaluator& ArtifactCriticalChance::Formula() const {
    return *Formular::Instance().CriticalChance();
}
