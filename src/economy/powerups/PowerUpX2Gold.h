#pragma once

#include "economy/powerups/ExtendablePowerUp.h"

// Coins and gold boxes pay double. It feeds no formula: they look at Activated as they pay.
class PowerUpX2Gold final : public ExtendablePowerUp {
public:
    explicit PowerUpX2Gold(const DataValue& data) : ExtendablePowerUp(data) {}

    Video VideoType() const override { return Video::POWERUP_X2_GOLD; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
};
