#pragma once

#include <optional>
#include <string>

#include "foundation/binding/Binder.h"
#include "game/battle/ParameterFollower.h"

// The base of the components that keep a member of another component equal to a formula node.
class PathBinder : public ParameterFollower {
public:
    Ref<Component> target;
    std::string path;       // member names joined by dots
    bool asString = false;  // write the number's text instead

    void Bind() { Bind(Value()); }
    void Bind(SecuredDouble value);

    // The node's value, and the one that the member holds now; both 0 while the binder is inert.
    SecuredDouble Value() const;
    SecuredDouble TargetValue() const;

private:
    virtual ParameterPtr FindParameter() const = 0;

    void Awake() override;
    void OnChanged(IParameter&) override { Bind(); }

    std::optional<Binder<SecuredDouble>> binder;
};
