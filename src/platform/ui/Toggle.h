#pragma once

#include "platform/ui/Control.h"

// A switch that each click turns over. It shows one of two objects; either may be left out.
class Toggle final : public Control {
public:
    Ref<Object> onLook;
    Ref<Object> offLook;
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override { ShowState(); }
    void ShowState();

    bool on = false;
};
