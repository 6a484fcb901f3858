#pragma once

#include "platform/objects/Component.h"

// Tells where the power-ups stand in the world.
class SlotManager : public Component {
public:
    static inline Ref<SlotManager> instance;

    Ref<Object> powerUpWorldPos;

    float3 PowerUpWorldPos() const { return powerUpWorldPos->Position(); }

private:
    void Awake() override { instance = this; }
};
