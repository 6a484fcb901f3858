#pragma once

#include "foundation/formula/ForwardingParameter.h"

// Its source with the sign flipped.
class NegateParameter : public ForwardingParameter {
public:
    using ForwardingParameter::ForwardingParameter;

private:
    SecuredDouble View(SecuredDouble sourceValue) const override { return -sourceValue.Value(); }
};
