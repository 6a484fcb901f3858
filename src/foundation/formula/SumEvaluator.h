#pragma once

#include <functional>

#include "foundation/formula/AbstractEvaluator.h"

// The sum of its inputs; 0 without any.
class SumEvaluator : public AbstractEvaluator {
public:
    using AbstractEvaluator::AbstractEvaluator;

    SecuredDouble Evaluate() const override { return Fold(0, std::plus()); }
    std::string Description() const override { return Describe("SUM"); }
};
