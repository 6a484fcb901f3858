#pragma once

#include "platform/objects/Component.h"

class Blast;

// Shows the blasts of the shots that hit the monster, never more than three at once.
class BlastManager : public Component {
public:
    static inline Ref<BlastManager> instance;

    Template blastTemplate;  // of an object with Blast

    void ShowAnimationBlast(float3 position);
    void Release(Blast& blast);

private:
    void Awake() override { instance = this; }
    Blast& CreateNewBlast();

    std::vector<Ref<Blast>> freeBlastTakeDamages;
    std::vector<Ref<Blast>> activingBlasts;
};
