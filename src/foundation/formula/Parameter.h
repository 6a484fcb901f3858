#pragma once

#include "foundation/formula/IParameter.h"

// A stored value. Every write counts as a change, also one of the value it already holds.
class Parameter : public IParameter {
public:
    explicit Parameter(SecuredDouble value = 0.0) : Parameter({}, value) {}
    explicit Parameter(std::string name, SecuredDouble value = 0.0) : IParameter(std::move(name)), value(value) {}

    SecuredDouble Value() const override { return value; }
    void SetValue(SecuredDouble newValue) override {
        value = newValue;
        RaiseChanged();
    }

private:
    SecuredDouble value;
};

using StandaloneParameter = Parameter;
