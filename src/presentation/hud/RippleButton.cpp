/*
 * Swells the button while it is pressed, restores it on release, and runs the click handler unless
 * the button is not interactable or has used up its one click.
 */
#include "presentation/hud/RippleButton.h"

#include "presentation/audio/SoundManager.h"

void RippleButton::OnPointerDown(const PointerEvent&) {
    if (interactable) swelling = StartRoutine(StartClick());
}

void RippleButton::OnPointerUp(const PointerEvent&) {
    // The zoom stops first, or its next step would overwrite the restored scale.
    swelling.Stop();
    Owner().SetLocalScale(baseScale);
}

void RippleButton::OnPointerClick(const PointerEvent&) {
    if (!interactable || (invokeOnce && invoked)) return;
    if (playSoundClick && SoundManager::instance) SoundManager::instance->PlaySoundButtonClick();
    onClick();
    invoked = true;
}

void RippleButton::OnEnable() {
    invoked = false;
    // A button disabled in mid-press comes back at its resting size.
    Owner().SetLocalScale(baseScale);
}

Routine RippleButton::Zoom(float from, float to, float seconds) {
    for (float t = 0; t < seconds;) {
        t += Time::Delta();
        // Scaling starts from baseScale, not from the current scale, so repeated presses do not
        // add up.
        Owner().SetLocalScale(baseScale * Lerp(from, to, t / seconds));
        co_await NextFrame();
    }
}
