#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

// An area of the world, given by a collider, that clicks when a press on it is released, wherever that happens.
class SpeedUpCooldown : public Component, public PressHandler {
public:
    Event<> onClick;

    bool IsDown() const { return isDown; }
    void Enable(bool shown) const { Owner().SetActive(shown); }

    // The interface shields colliders, so a press over it never arrives.
    void OnPointerDown(const PointerEvent&) override { isDown = true; }
    void OnPointerUp(const PointerEvent&) override {
        if (std::exchange(isDown, false)) onClick();
    }

private:
    bool isDown = false;
};
