/*
 * Declares the gold boost, which keeps one product in the gold formula until it is deactivated.
 */
#pragma once

#include "economy/powerups/FormulaBoost.h"
#include "economy/powerups/TimedPowerUp.h"

// Every lap pays more gold.
class PowerUpGoldMonster final : public TimedPowerUp {
public:
    explicit PowerUpGoldMonster(const DataValue& data) : TimedPowerUp(data) {}

    Video VideoType() const override { return Video::POWERUP_GOLD; }

private:
    void OnActivated() override;
    // Unlike PowerUpDamage, this boost sends nothing on the bus, either here or at activation.
    void OnDeactivated() override { boost.Leave(); }

    // The strength comes from the tuned factor, not from this name.
    FormulaBoost boost{"x2 Gold PowerUp"};
};
