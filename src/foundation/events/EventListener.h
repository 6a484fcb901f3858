#pragma once

#include <string>

#include "platform/objects/Component.h"

// Lets the scene tie an action to a key of the event bus, for as long as the component is enabled.
class EventListener : public Component {
public:
    std::string eventName;
    Action handler;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent() const { handler(); }
};
