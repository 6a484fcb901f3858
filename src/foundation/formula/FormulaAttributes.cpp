/*
 * Builds the node behind each kind of declaration. Inputs stay names here, because the nodes they
 * refer to may not exist yet; FormulaGraph connects them later.
 */
#include "foundation/formula/FormulaAttributes.h"

#include "foundation/formula/BoundParameter.h"
#include "foundation/formula/OneSumEvaluator.h"
#include "foundation/formula/PowEvaluator.h"
#include "foundation/formula/ProductEvaluator.h"

ParameterAttribute::ParameterAttribute(const std::string& name, float value)
    : NodeAttribute{name, std::make_shared<Parameter>(name, double(value))} {}

// The lower bound wins over a smaller upper one: bounds of 5 and 3 give a node fixed at 5.
BoundParameterAttribute::BoundParameterAttribute(const std::string& name, float minValue, float maxValue)
    : NodeAttribute{name, std::make_shared<BoundParameter>(name, double(minValue), double(maxValue))} {}

SumAttribute::SumAttribute(const std::string& name, std::vector<std::string> inputs)
    : NodeAttribute{name, std::make_shared<SumEvaluator>(name), std::move(inputs)} {}

// The SecuredDouble selects the constructor that sets the constant, which leaves the node unnamed,
// hence the SetName. The constant is already the first input when the declared ones are added.
OneSumAttribute::OneSumAttribute(const std::string& name, float value, std::vector<std::string> inputs)
    : NodeAttribute{name, std::make_shared<OneSumEvaluator>(SecuredDouble(value)), std::move(inputs)} {
    node->SetName(name);
}

ProductAttribute::ProductAttribute(const std::string& name, std::vector<std::string> inputs)
    : NodeAttribute{name, std::make_shared<ProductEvaluator>(name), std::move(inputs)} {}

PowAttribute::PowAttribute(const std::string& name, double opponent, std::vector<std::string> inputs)
    : NodeAttribute{name, std::make_shared<PowEvaluator>(name, opponent), std::move(inputs)} {}
