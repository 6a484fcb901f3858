/*
 * Puts the product of two parameters into a formula as one term and takes it out again. Each Join
 * needs a Leave before the next, since both work on the one evaluator and the one remembered
 * formula.
 */
#include "economy/powerups/FormulaBoost.h"

#include "foundation/formula/Parameter.h"
#include "foundation/formula/ProductEvaluator.h"
#include "game/battle/Formular.h"

FormulaBoost::FormulaBoost(std::string name) : evaluator(std::make_shared<ProductEvaluator>(std::move(name))) {}

void FormulaBoost::Join(EvaluatorPtr target, ParameterPtr factor, ParameterPtr policy) {
    evaluator->AddParameter(std::move(factor));
    evaluator->AddParameter(std::move(policy));
    // Kept so that Leave takes the product out of the same formula.
    formula = std::move(target);
    formula->AddParameter(evaluator);
}

void FormulaBoost::Join(EvaluatorPtr target, std::string factorName, SecuredDouble factor) {
    Join(std::move(target), std::make_shared<Parameter>(std::move(factorName), factor), Formular::Instance().Policy());
}

void FormulaBoost::Leave() {
    // The product leaves the formula before it is emptied, so the formula never holds it half
    // filled. Emptied, it is ready for the next Join.
    formula->RemoveParameter(evaluator);
    while (!evaluator->Parameters().empty()) evaluator->RemoveParameter(evaluator->Parameters().back());
}
