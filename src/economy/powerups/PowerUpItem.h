#pragma once

#include "platform/objects/Component.h"

class TimedPowerUp;

// The base of a control that stands for a power-up.
class PowerUpItem : public Component {
public:
    // Offers any power-up in the shared video popup. The video starts it, or starts its time again.
    void ShowPopup(TimedPowerUp& powerUp) const;
};
