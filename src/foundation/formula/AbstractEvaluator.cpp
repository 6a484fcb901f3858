/*
 * Wires inputs to an evaluator and passes their changes upwards. A change in an input, or in the
 * list of inputs, ends in Invalidate, and Fold recomputes at the next read.
 */
#include "foundation/formula/AbstractEvaluator.h"

#include "platform/objects/Log.h"

void AbstractEvaluator::AddParameter(ParameterPtr param) {
    if (std::find(parameters.begin(), parameters.end(), param) != parameters.end()) {
        Log::Error("Duplicate add");
        return;
    }
    param->Changed += {this, &AbstractEvaluator::OnParameterChanged};
    parameters.push_back(std::move(param));
    Invalidate();
}

void AbstractEvaluator::RemoveParameter(ParameterPtr param) {
    if (param) param->Changed -= {this, &AbstractEvaluator::OnParameterChanged};
    std::erase(parameters, param);
    Invalidate();
}

void AbstractEvaluator::SetValue(SecuredDouble) {
    Log::Error("Setting value for Evaluator is not allowed");
}

std::string AbstractEvaluator::Describe(std::string_view operation) const {
    std::string text = std::string(operation) + "(";
    for (const ParameterPtr& input : parameters) {
        // Inputs are unique, so only the first one equals front() and goes without a comma.
        if (input != parameters.front()) text += ",";
        text += input->Description();
    }
    return text + ")";
}

// The flag is set before the event, so a handler that reads the value gets a new one.
void AbstractEvaluator::Invalidate() {
    dirty = true;
    RaiseChanged();
}
