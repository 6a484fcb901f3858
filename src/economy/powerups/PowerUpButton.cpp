/*
 * Runs a HUD button with two routines: one polls for the unlocking stage, the other drains the
 * bar. Awake must fetch the power-up before it starts either, and each CountDownRestarted begins
 * the countdown afresh.
 */
#include "economy/powerups/PowerUpButton.h"

#include "economy/powerups/ExtendablePowerUp.h"
#include "platform/ui/Image.h"
#include "presentation/hud/RippleButton.h"

void PowerUpButton::StartCountDown() {
    // The old routine is stopped first, so that two never draw the same bar.
    IECoolDown.Stop();
    timeSlider->SetActive(powerUp->Activated());
    if (powerUp->Activated()) IECoolDown = StartRoutine(CountDown());
}

void PowerUpButton::Awake() {
    button = Owner().Get<RippleButton>();
    powerUp = PowerUp();
    powerUp->CountDownRestarted += {this, &PowerUpButton::StartCountDown};

    ShowUnlocked(false);
    StartRoutine(WaitForUnlock());
    timeSliderChil->SetFillAmount(0);
    StartCountDown();
}

void PowerUpButton::ShowUnlocked(bool unlocked) const {
    button->interactable = unlocked;
    OnIconObj->SetActive(unlocked);
    OffIconObj->SetActive(!unlocked);
}

Routine PowerUpButton::WaitForUnlock() {
    while (!powerUp || !powerUp->InitialConditionAccepted()) co_await WaitSeconds(1);
    // The routine ends here, so an unlocked button stays unlocked until another Awake.
    ShowUnlocked(true);
}

Routine PowerUpButton::CountDown() {
    // The power-up is tested again after each frame's wait, since it may have gone meanwhile.
    for (float remaining = powerUp->TimeRemaining(); powerUp && remaining > 0;) {
        remaining = powerUp->TimeRemaining();
        // With 15 s left of 60 the bar is a quarter full.
        timeSliderChil->SetFillAmount(remaining / powerUp->maxDuration);
        co_await NextFrame();
    }
    timeSlider->SetActive(false);
}
