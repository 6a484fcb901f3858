/*
 * Declares a button whose zoom routines work on a resting scale remembered at waking, and whose
 * click can be limited to one for each time it is enabled.
 */
#pragma once

#include "platform/ui/Control.h"

// The game's button: it swells under the finger and clicks.
class RippleButton : public Control {
public:
    static constexpr float ZoomInTime = 0.1f;
    static constexpr float ZoomOutTime = 0.1f;

    bool invokeOnce = false;  // until it is enabled again
    // A factor on the resting scale: an object resting at 0.5 swells to 0.6.
    float activeScale = 1.2f;
    bool playSoundClick = true;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void ResetInvokeState() { invoked = false; }
    Routine StartClick() { return Zoom(1, activeScale, ZoomInTime); }
    Routine StartExit() { return Zoom(activeScale, 1, ZoomOutTime); }

private:
    // A scale given to the object after this is lost at the next press or release.
    void Awake() override { baseScale = Owner().LocalScale(); }
    void OnEnable() override;
    Routine Zoom(float from, float to, float seconds);

    // Set by each click that gets through, but consulted only when invokeOnce is on.
    bool invoked = false;
    float3 baseScale{1};
    RoutineHandle swelling;
};
