/*
 * Computes the reciprocal at each read; without a source, the base returns 0 before any division.
 */
#pragma once

#include "foundation/formula/ForwardingParameter.h"

// One divided by its source.
class InverseParameter : public ForwardingParameter {
public:
    using ForwardingParameter::ForwardingParameter;

private:
    SecuredDouble View(SecuredDouble sourceValue) const override { return 1.0 / sourceValue; }
};
