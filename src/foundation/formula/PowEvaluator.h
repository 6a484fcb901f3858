#pragma once

#include <functional>

#include "foundation/formula/AbstractEvaluator.h"

// The product of its inputs, raised to a fixed power.
class PowEvaluator : public AbstractEvaluator {
public:
    explicit PowEvaluator(std::string name, double opponent = 0)
        : AbstractEvaluator(std::move(name)), opponent(opponent) {}

    SecuredDouble Evaluate() const override { return Fold(1, std::multiplies()).Pow(opponent); }
    std::string Description() const override { return Describe("Product") + "^" + opponent.ToString(); }

private:
    SecuredDouble opponent;  // the exponent
};
