/*
 * Tops up a boost's clock and tests its unlocking stage.
 */
#include "economy/powerups/ExtendablePowerUp.h"

#include <algorithm>

#include "foundation/storage/PreslessData.h"

void ExtendablePowerUp::AddTime(float seconds) {
    // With 50 s left of at most 60, adding 30 gives 60, and the other 20 are lost.
    remaining = std::min(remaining + seconds, maxDuration);
    // Raised after the change, since the HUD button reads the remaining time in answer.
    CountDownRestarted();
}

bool ExtendablePowerUp::InitialConditionAccepted() const {
    return PreslessData::Instance().TopLevel() >= levelRequired;
}
