/*
 * Moves the number and fades it by the same share of the duration each frame, then deactivates it,
 * which frees it for DamageContainer.
 */
#include "presentation/effects/DamageItem.h"

#include "platform/render/WorldText.h"

void DamageItem::Show(SecuredDouble damage) {
    textDamage->SetText(damage.RoundedString());
    StartRoutine(Rise());
}

Routine DamageItem::Rise() {
    for (float time = 0; time < duration; time += Time::Delta()) {
        const float step = Time::Delta() / duration;
        // The object's own up direction, so a tilted number rises along its tilt.
        const float2 up = Affine::Of({}, Owner().Rotation(), float2(1)).y;
        Owner().SetPosition(Owner().Position() + float3(up * distance * step, 0));
        textDamage->color.a = alpha;
        alpha -= step;
        co_await NextFrame();
    }
    // Rise does not set alpha when it starts, so the next use relies on this reset.
    alpha = 1;
    Owner().SetActive(false);
}
