#pragma once

#include "presentation/effects/BouncingDrop.h"

class CardEvolve;
class SpriteRenderer;

// An evolution piece that floats down from a beaten monster. Collected, it rises and fades.
class MonsterGiftDrop : public BouncingDrop {
public:
    float distanceCollect = 1;
    Ref<SpriteRenderer> sprite;
    Event<> collectedCallback;  // when it has faded

    void Setup(float2 localStart, CardEvolve& owner);
    void Disappear();

private:
    void Collect() override;
    Routine RiseAndFade();

    Ref<CardEvolve> store;
};
