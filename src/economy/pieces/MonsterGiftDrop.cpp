/*
 * Throws a drop to a random side and lets it fall; once collected, it rises and fades, then goes
 * back to CardEvolve for reuse.
 */
#include "economy/pieces/MonsterGiftDrop.h"

#include "economy/pieces/CardEvolve.h"
#include "platform/objects/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float2 GRAVITY{0, -1.5f};

}  // namespace

void MonsterGiftDrop::Setup(float2 localStart, CardEvolve& owner) {
    store = owner;
    // A reused drop comes back from its last fade with an alpha of 0.
    sprite->color.a = 1;

    const float side = Random::Range(0, 2) == 0 ? 1 : -1;
    const float2 kick{side * Random::Range(2.5f, 3.5f), Random::Range(-0.5f, 0.5f)};
    Throw(localStart, kick, GRAVITY);
}

void MonsterGiftDrop::Disappear() {
    store->HidePiece(*this);
}

void MonsterGiftDrop::Collect() {
    StartRoutine(RiseAndFade());
}

Routine MonsterGiftDrop::RiseAndFade() {
    const float2 start = LocalPosition();
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += Time::Delta() / collectDurationTime;
        SetLocalPosition(Lerp(start, start + float2(0, distanceCollect), t));
        sprite->color.a = Clamp01(1 - t);
    }
    // Called before Disappear, which deactivates the object and frees it for the next drop.
    collectedCallback();
    Disappear();
}
