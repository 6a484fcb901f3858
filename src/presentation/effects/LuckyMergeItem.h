#pragma once

#include "platform/objects/Component.h"

class ParticleEmitter;

// One level that a lucky merge jumps over: its cannon flashes up on the cell in a shower of sparks. The items of one
// merge follow each other `baseDelay` apart.
class LuckyMergeItem : public Component {
public:
    Ref<ParticleEmitter> luckyMerge;  // shows the cannon
    Ref<ParticleEmitter> piece;
    Ref<ParticleEmitter> blast;
    float baseDelay = 0.2f;  // seconds

    // Plays as the item number `index` (from 0) of its merge; `endParticle` runs after TimeEffect.
    void Setup(int level, int index, Action endParticle);

    void PlayParticle();
    float TimeEffect() const;
};
