#pragma once

#include "presentation/effects/FlyViewManager.h"

// Flies relics to their counter. It credits nothing: the caller has done that.
class BeerViewManager : public FlyViewManager {
public:
    static inline Ref<BeerViewManager> instance;

private:
    void Awake() override { instance = this; }
    SecuredLong Balance() const override;
};
