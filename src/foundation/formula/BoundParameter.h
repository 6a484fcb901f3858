#pragma once

#include "foundation/formula/Parameter.h"

// A stored value that is kept within a range, and starts at its lower end.
class BoundParameter : public Parameter {
public:
    BoundParameter() : BoundParameter({}, 0.0, 1.0) {}
    BoundParameter(std::string name, SecuredDouble minValue, SecuredDouble maxValue)
        : Parameter(std::move(name), minValue), minValue(minValue), maxValue(SecuredDouble::Max(minValue, maxValue)) {}

    void SetValue(SecuredDouble newValue) override {
        Parameter::SetValue(SecuredDouble::Clamp(newValue, minValue, maxValue));
    }

private:
    SecuredDouble minValue;
    SecuredDouble maxValue;
};
