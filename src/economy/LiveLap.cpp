/*
 * Keeps one callback in the engine state and asks it afresh for the lap.
 */
#include "economy/LiveLap.h"

#include "game/battle/Lap.h"

void LiveLap::Connect(Source source) {
    EngineState<Source>() = std::move(source);
}

SecuredDouble LiveLap::GoldUnit() {
    const Lap* const lap = EngineState<Source>()();
    return lap ? lap->EffectiveBaseBonus() : SecuredDouble(0);
}
