/*
 * Runs a routine while the component is enabled, which rewrites the text with the rate of the
 * latest frame.
 */
#include "services/debug/FPS.h"

#include "platform/serialization/NumberText.h"
#include "platform/ui/Text.h"

float FPS::Reading() {
    // A frame of 0.02 seconds reads as 50.
    return Time::RealDelta() > 0 ? 1 / Time::RealDelta() : 60;
}

Routine FPS::Display() {
    const Ref<Text> text = Owner().Get<Text>();
    while (true) {
        text->SetText(NumberText(Reading(), "F0"));
        co_await WaitSeconds(rate);
    }
}
