/*
 * Turns declarations into connected nodes in two passes: first it collects them all, then it
 * resolves input names through Find. The graph shares the declared nodes instead of cloning them.
 */
#include "foundation/formula/FormulaGraph.h"

#include "foundation/formula/AbstractEvaluator.h"
#include "foundation/util/Logger.h"

FormulaGraph::FormulaGraph(const std::vector<NodeAttribute>& declarations) {
    for (const NodeAttribute& declaration : declarations) {
        // The first declaration of a name wins, and the inputs of a later one are ignored with it.
        if (Find(declaration.Name)) {
            Logger::ErrorFormat("Parameter with key {0} already existed", declaration.Name);
        } else {
            parameterMap.push_back(declaration);
        }
    }
    for (const NodeAttribute& declaration : parameterMap) Wire(declaration);
}

ParameterPtr FormulaGraph::Find(std::string_view name) const {
    for (const NodeAttribute& declaration : parameterMap) {
        if (declaration.Name == name) return declaration.node;
    }
    return nullptr;
}

void FormulaGraph::Bind(const AutoBindAttribute& property) const {
    if (const ParameterPtr node = Find(property.Name)) {
        // A failed Store has already set the property to null, whereas a name that is not found
        // leaves the property as it was.
        if (property.Store(node)) return;
        Logger::ErrorFormat("Error binding {0} ({1})", property.Name, "the node is of another kind");
    }
    Logger::WarnFormat("Binding for {0} is null", property.Name);
}

void FormulaGraph::Wire(const NodeAttribute& declaration) const {
    for (const std::string& name : declaration.parameters) {
        if (const ParameterPtr input = Find(name)) {
            // A declaration that lists inputs must hold an AbstractEvaluator, or the cast throws
            // std::bad_cast.
            dynamic_cast<AbstractEvaluator&>(*declaration.node).AddParameter(input);
        } else {
            Logger::ErrorFormat("Parameter named {0} not found for evaluator {1}", name, declaration.Name);
        }
    }
}
