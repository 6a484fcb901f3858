/*
 * Lights a dot by activating its object and running one pulse routine, which swells the glow past
 * its final size, lets it settle back and then hides it.
 */
#include "game/battle/ExpItem.h"

void ExpItem::ShowItem() {
    Owner().SetActive(true);
    // Without this, two pulses would resize the same glow at once.
    IEShowDot.Stop();
    IEShowDot = StartRoutine(Pulse());
}

void ExpItem::HideItem() {
    Owner().SetActive(false);
    exp_Glow_Rect->SetActive(false);
}

Routine ExpItem::Pulse() {
    exp_Glow_Rect->SetActive(true);
    co_await ResizeGlow(smallDotSize, fakeBigDotSize, timeStretchToFakeBig);
    co_await ResizeGlow(fakeBigDotSize, bigDotSize, timeReturnBigSize);
    exp_Glow_Rect->SetActive(false);
}

Routine ExpItem::ResizeGlow(float2 from, float2 to, float seconds) {
    for (float time = 0; time < seconds; time += Time::Delta()) {
        exp_Glow_Rect->SetSize(Lerp(from, to, time / seconds));
        co_await NextFrame();
    }
}
