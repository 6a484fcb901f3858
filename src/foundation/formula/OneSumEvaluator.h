#pragma once

#include "foundation/formula/Parameter.h"
#include "foundation/formula/SumEvaluator.h"

// A sum whose first input is a constant of its own, 1 unless it is set.
class OneSumEvaluator : public SumEvaluator {
public:
    explicit OneSumEvaluator(std::string name = {}) : SumEvaluator(std::move(name)) { AddParameter(oneParam); }
    explicit OneSumEvaluator(SecuredDouble constant) : OneSumEvaluator() { SetConstValue(constant); }

    SecuredDouble ConstValue() const { return oneParam->Value(); }
    void SetConstValue(SecuredDouble constant) { oneParam->SetValue(constant); }

private:
    std::shared_ptr<Parameter> oneParam = std::make_shared<Parameter>("Constant", 1.0);
};
