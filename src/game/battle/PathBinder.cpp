/*
 * Passes values from a formula node to a component's member through a binder, which Awake creates.
 */
#include "game/battle/PathBinder.h"

#include "foundation/util/Logger.h"

void PathBinder::Bind(SecuredDouble value) {
    if (binder && target) binder->Bind(*target, value, asString);
}

SecuredDouble PathBinder::Value() const {
    return parameter ? parameter->Value() : SecuredDouble(0);
}

SecuredDouble PathBinder::TargetValue() const {
    return binder && target ? binder->GetValue(*target) : SecuredDouble(0);
}

void PathBinder::Awake() {
    // Returning here leaves the node unset too, so enabling subscribes to nothing.
    if (!target || path.empty()) return Logger::Debug("Target or Path is invalid");
    binder.emplace(*target, path);
    parameter = FindParameter();
}
