/*
 * Ties the HUD button to the double gold power-up and opens the matching popup when it is clicked.
 */
#pragma once

#include "economy/powerups/PowerUpButton.h"
#include "economy/powerups/PowerUpManager.h"
#include "presentation/frames/HUD1.h"

// The HUD button of x2 gold.
class X2GoldPowerUp final : public PowerUpButton {
public:
    void OnClick() const { HUD1::instance->ShowPopupX2Gold(); }

private:
    ExtendablePowerUp& PowerUp() const override { return PowerUpManager::Instance()->X2GoldPowerUp(); }
};
