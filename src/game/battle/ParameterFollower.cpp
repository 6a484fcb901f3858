/*
 * Looks up formula nodes by name and ties the subscription to the enabled state of the component.
 */
#include "game/battle/ParameterFollower.h"

#include "foundation/util/Logger.h"
#include "game/battle/Formular.h"

ParameterPtr ParameterFollower::FindRegistered(std::string_view name) {
    ParameterPtr node = Formular::Instance().Item(name);
    if (!node) Logger::ErrorFormat("Parameter {0} does not exist", name);
    return node;
}

void ParameterFollower::OnEnable() {
    if (!parameter) return;
    parameter->Changed += {this, &ParameterFollower::OnChanged};
    // Called by hand after subscribing, to catch up with changes made while the component was
    // disabled.
    OnChanged(*parameter);
}

void ParameterFollower::OnDisable() {
    if (parameter) parameter->Changed -= {this, &ParameterFollower::OnChanged};
}
