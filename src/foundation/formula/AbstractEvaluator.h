#pragma once

#include <vector>

#include "foundation/formula/IEvaluator.h"

// An inner node of the formula graph: an ordered list of inputs, and a result that is kept until one of them changes.
class AbstractEvaluator : public IEvaluator {
public:
    explicit AbstractEvaluator(std::string name = {}) : IEvaluator(std::move(name)) {}

    // Adding an input a second time is an error and changes nothing. Removing a node that is none still counts as a
    // change.
    void AddParameter(ParameterPtr param);
    void RemoveParameter(ParameterPtr param);
    const std::vector<ParameterPtr>& Parameters() const { return parameters; }

    SecuredDouble Value() const override { return Evaluate(); }
    void SetValue(SecuredDouble) override;  // an error
    std::string Description() const override { return "(Missing Description)"; }

protected:
    void TriggerChanged(IParameter& param) const { Changed(param); }

    // The inputs' values combined in order, from `start`.
    template <class Operation>
    SecuredDouble Fold(double start, Operation combine) const {
        if (dirty) {
            value = start;
            for (const ParameterPtr& input : parameters) value = combine(value, input->Value());
            dirty = false;
        }
        return value;
    }

    // "operation(first,second)"
    std::string Describe(std::string_view operation) const;

private:
    void OnParameterChanged(IParameter&) { Invalidate(); }
    void Invalidate();

    std::vector<ParameterPtr> parameters;
    mutable bool dirty = true;
    mutable SecuredDouble value;
};

using EvaluatorPtr = std::shared_ptr<AbstractEvaluator>;
