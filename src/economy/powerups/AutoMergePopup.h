/*
 * Ties the shared power-up popup to the auto-merge boost, which is fetched from the manager at
 * each call.
 */
#pragma once

#include "economy/powerups/PowerUpManager.h"
#include "economy/powerups/PowerUpPopup.h"

// Sells time of auto-merge.
class AutoMergePopup final : public PowerUpPopup {
private:
    ExtendablePowerUp& PowerUp() const override { return PowerUpManager::Instance()->AutoMergePowerUp(); }
};
