#pragma once

#include "economy/powerups/TimedPowerUp.h"

// A power-up with a button of its own on the HUD, whose time the player can top up: speed, auto-merge and x2 gold.
class ExtendablePowerUp : public TimedPowerUp {
public:
    // At every activation and top-up. A button that wakes later looks at Activated instead.
    Event<> CountDownRestarted;

    // Up to maxDuration.
    void AddTime(float seconds);

    // Whether filling the clock would add a whole second or more, which is what a gem purchase must buy.
    bool CanFillClock() const { return !Activated() || maxDuration - remaining >= 1; }

    // Whether the best stage ever reached has unlocked it.
    bool InitialConditionAccepted() const;

protected:
    using TimedPowerUp::TimedPowerUp;
};
