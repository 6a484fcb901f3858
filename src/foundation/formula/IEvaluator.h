#pragma once

#include "foundation/formula/IParameter.h"

// A node whose value is computed.
class IEvaluator : public IParameter {
public:
    virtual SecuredDouble Evaluate() const = 0;

protected:
    using IParameter::IParameter;
};
