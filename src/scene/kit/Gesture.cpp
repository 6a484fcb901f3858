/*
 * Derives scale and position from the clock alone.
 */
#include "scene/kit/Gesture.h"

void Gesture::Animate() {
    const double period = travel == float2() ? 0.8 : 1.8;
    const auto phase = float(std::fmod(Time::Now(), period) / period);
    const float pressed = glm::smoothstep(0.0f, 0.2f, phase) - glm::smoothstep(0.7f, 0.85f, phase);
    // The slide back starts at 0.85, when the press has fully lifted, so it does not look like a
    // drag.
    const float along = glm::smoothstep(0.2f, 0.6f, phase) - glm::smoothstep(0.85f, 1.0f, phase);
    Owner().SetLocalScale(1 - 0.15f * pressed);
    Owner().SetAnchoredPosition(home + travel * along);
}
