#pragma once

#include <string>
#include <string_view>

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"
#include "platform/objects/Guarded.h"

// The base of everything in the interface that can be pressed. It is hit through the graphics on and under its object.
// One that is not interactable still takes the press, and does nothing with it.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    Event<> onClick;

    // What tools know it by: the class and operation it is bound to, as in "TapTap.OnClick". Without one, they use the
    // object's name.
    std::string name;

    // Binds the click and names the control after it: `button.Calls(tapTap, &TapTap::OnClick, "OnClick")`.
    template <class Receiver, class Method>
    void Calls(Receiver& receiver, Method method, std::string_view operation) {
        Calls(TypeName(typeid(Receiver)).append(".").append(operation), Action(&receiver, method));
    }

    void Calls(std::string boundName, Action action) {
        name = std::move(boundName);
        onClick += std::move(action);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick();
    }
};
