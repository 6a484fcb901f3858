/*
 * Places a text, then runs a routine that raises and fades it, calls back and hides it.
 */
#include "presentation/effects/TextFlyUp.h"

#include "platform/ui/Text.h"

namespace {

constexpr float LIFETIME = 1;

}  // namespace

void TextFlyUp::Setup(std::string_view content, float3 position, Action callBack) {
    // Only x and y come from the caller; z is taken from the parent.
    Owner().SetPosition({float2(position), Owner().Parent()->Position().z});
    myText->SetText(content);
    myText->color.a = 1;
    Owner().SetActive(true);
    StartRoutine(Fly(std::move(callBack)));
}

void TextFlyUp::SetPercent(float t) {
    const float share = t / timeFly;
    Owner().SetPosition(Lerp(startPos, targetPos, share));
    myText->color.a = share < 0.5f ? 1 : Lerp(1.0f, 0.0f, share);
}

Routine TextFlyUp::Fly(Action callBack) {
    startPos = Owner().Position();
    targetPos = startPos + float3(0, distance, 0);
    for (float elapsed = Time::Delta(); elapsed <= LIFETIME; elapsed += Time::Delta()) {
        SetPercent(elapsed / timeFly);
        co_await NextFrame();
    }
    SetPercent(1);
    // Called before the object is deactivated, because deactivating it ends its routines, this one
    // included.
    callBack();
    Owner().SetActive(false);
}
