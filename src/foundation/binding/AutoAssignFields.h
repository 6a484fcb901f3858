#pragma once

#include "platform/objects/Component.h"

// Fills the references that a Reflected component marks with AutoAssign, by searching the scene for their types. It
// acts once, as it wakes, so add it ahead of the component whose Awake needs them.
class AutoAssignFields : public Component {
public:
    Ref<Component> component;

    // A search that finds nothing clears the reference.
    void Assign() const;

private:
    void Awake() override { Assign(); }
};
