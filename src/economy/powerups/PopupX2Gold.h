#pragma once

#include "economy/powerups/PowerUpPopup.h"

// Sells time of x2 gold, the one power-up that lasts for hours.
class PopupX2Gold final : public PowerUpPopup {
private:
    ExtendablePowerUp& PowerUp() const override;
    std::string ClockText(const ClockSpan& time) const override;
    std::string HoursText(double hours) const override;
};
