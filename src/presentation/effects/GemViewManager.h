#pragma once

#include "presentation/effects/FlyViewManager.h"

// Flies gems to their counter.
class GemViewManager : public FlyViewManager {
public:
    static inline Ref<GemViewManager> instance;

    // Credits the gems at once, and saves the game.
    void Collect(double n, float3 position, CallBack callBack = {}) override;

    // For gems that the balance holds already.
    void CollectFake(double n, float3 position, CallBack callBack = {});

private:
    void Awake() override { instance = this; }
    SecuredLong Balance() const override;
};
