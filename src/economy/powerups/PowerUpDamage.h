/*
 * Declares the damage boost, which keeps one product in the damage formula from activation to
 * deactivation.
 */
#pragma once

#include "economy/powerups/FormulaBoost.h"
#include "economy/powerups/TimedPowerUp.h"

// Every cannon deals more damage.
class PowerUpDamage final : public TimedPowerUp {
public:
    explicit PowerUpDamage(const DataValue& data) : TimedPowerUp(data) {}

    Video VideoType() const override { return Video::POWERUP_DAMAGE; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    // A member, because Leave must work on the same object that Join filled.
    FormulaBoost boost{"x2 Damage PowerUp"};
};
