#pragma once

#include <string_view>

#include "foundation/formula/IParameter.h"
#include "platform/objects/Component.h"

// The base of the components that follow one formula node: once when they are enabled, and then on each change until
// they are disabled. Without a node they do nothing.
class ParameterFollower : public Component {
public:
    const ParameterPtr& GetParameter() const { return parameter; }

protected:
    // The registry's node of that name; a missing one is logged.
    static ParameterPtr FindRegistered(std::string_view name);

    ParameterPtr parameter;  // to be set in Awake

private:
    virtual void OnChanged(IParameter& node) = 0;

    void OnEnable() override;
    void OnDisable() override;
};
