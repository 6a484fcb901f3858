#pragma once

#include "foundation/formula/ForwardingParameter.h"

// Stands for a node that is swapped while the game runs, such as a card's damage. It reads and is named as its source,
// and setting the source counts as a change.
class BridgedParameter : public ForwardingParameter {
public:
    using ForwardingParameter::ForwardingParameter;

    void SetSource(ParameterPtr newSource) override {
        ForwardingParameter::SetSource(std::move(newSource));
        RaiseChanged();
    }

    const std::string& Name() const override { return Source() ? Source()->Name() : IParameter::Name(); }

private:
    SecuredDouble View(SecuredDouble sourceValue) const override { return sourceValue; }
};
