#pragma once

#include "economy/powerups/PowerUpItem.h"

class ExtendablePowerUp;
class Image;
class RippleButton;

// A power-up's button on the HUD. It is locked until the best stage reaches the power-up's gate, and shows a draining
// bar while the power-up runs. It needs a RippleButton on its object, and PowerUpManager by the time it wakes.
class PowerUpButton : public PowerUpItem {
public:
    Ref<Object> timeSlider;
    Ref<Image> timeSliderChil;  // the bar's fill
    Ref<Object> OnIconObj;
    Ref<Object> OffIconObj;  // the locked look

    void StartCountDown();

protected:
    void Awake() override;

private:
    virtual ExtendablePowerUp& PowerUp() const = 0;

    void ShowUnlocked(bool unlocked) const;
    Routine WaitForUnlock();
    Routine CountDown();

    Ref<ExtendablePowerUp> powerUp;  // null from a prestige until the scene reloads
    Ref<RippleButton> button;
    RoutineHandle IECoolDown;
};
