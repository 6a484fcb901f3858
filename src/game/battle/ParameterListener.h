#pragma once

#include <string>

#include "game/battle/ParameterFollower.h"

// Relays the changes of one of the registry's formulas to handlers that the scene wires up.
class ParameterListener : public ParameterFollower {
public:
    using Listener = Event<IParameter&>;

    std::string parameterName;
    Listener onChanged;

private:
    void Awake() override { parameter = FindRegistered(parameterName); }
    void OnChanged(IParameter& node) override { onChanged(node); }
};
