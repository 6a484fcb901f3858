/*
 * Multiplies through the base's Fold, starting from 1: inputs 2, 3 and 4 give 24, kept until a
 * change.
 */
#pragma once

#include <functional>

#include "foundation/formula/AbstractEvaluator.h"

// The product of its inputs; 1 without any.
class ProductEvaluator : public AbstractEvaluator {
public:
    using AbstractEvaluator::AbstractEvaluator;

    SecuredDouble Evaluate() const override { return Fold(1, std::multiplies()); }
    std::string Description() const override { return Describe("Product"); }
};
