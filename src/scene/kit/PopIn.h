#pragma once

#include "platform/animation/Ease.h"
#include "platform/objects/Component.h"

// Whenever its object appears, it springs up from nothing after `delay` seconds.
class PopIn : public Component {
public:
    explicit PopIn(float delay = 0) : delay(delay) {}

private:
    static constexpr float DURATION = 0.35f;

    void OnEnable() override { elapsed = 0; }
    void LateUpdate() override {
        if (elapsed > delay + DURATION) return;
        elapsed += Time::Delta();
        Owner().SetLocalScale(Eased(Ease::OutBack, (elapsed - delay) / DURATION));
    }

    float delay;
    float elapsed = 0;
};
