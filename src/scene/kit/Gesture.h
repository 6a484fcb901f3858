#pragma once

#include "platform/objects/Component.h"

// Acts out a touch, over and over: its object presses down, slides by `travel` and lifts again.
class Gesture : public Component {
public:
    explicit Gesture(float2 travel = {}) : travel(travel) {}

private:
    void Awake() override { home = Owner().AnchoredPosition(); }
    void Animate() override;

    float2 travel;
    float2 home;
};
