/*
 * Supplies the shared HUD button with the auto-merge boost and opens its popup on a click.
 */
#pragma once

#include "economy/powerups/PowerUpButton.h"
#include "economy/powerups/PowerUpManager.h"
#include "presentation/frames/HUD1.h"

// The HUD button of auto-merge.
class AutoMergePowerUp final : public PowerUpButton {
public:
    // The click only opens the popup; the boost does not start here.
    void OnClick() const { HUD1::instance->ShowAutoMergePopup(); }

private:
    ExtendablePowerUp& PowerUp() const override { return PowerUpManager::Instance()->AutoMergePowerUp(); }
};
