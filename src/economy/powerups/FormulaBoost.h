#pragma once

#include <string>

#include "foundation/formula/AbstractEvaluator.h"

// What a running power-up multiplies a formula by: its own factor times the ad-consent policy, which may change
// meanwhile.
class FormulaBoost {
public:
    explicit FormulaBoost(std::string name);

    void Join(EvaluatorPtr target, ParameterPtr factor, ParameterPtr policy);
    void Join(EvaluatorPtr target, std::string factorName, SecuredDouble factor);
    void Leave();

private:
    EvaluatorPtr evaluator;
    EvaluatorPtr formula;
};
