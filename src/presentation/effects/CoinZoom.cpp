/*
 * Swells the icon to a peak at half time and shrinks it back, in even steps.
 */
#include "presentation/effects/CoinZoom.h"

void CoinZoom::Zoom() {
    pulse.Stop();
    pulse = StartRoutine(Pulse());
}

Routine CoinZoom::Pulse() {
    for (float time = Time::Delta(); time < timeEffect; time += Time::Delta()) {
        const float t = time / timeEffect;
        // With the default fields, t = 0.5 gives 1 + 0.4 * 0.5 = 1.2 times the normal scale.
        Owner().SetLocalScale(Lerp(normalScale, normalScale * zoomBase, std::min(t, 1 - t)));
        co_await NextFrame();
    }
    // The loop ends without reaching t = 1, so the exact scale is restored here.
    Owner().SetLocalScale(normalScale);
}
