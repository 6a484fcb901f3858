#pragma once

#include <string_view>
#include <vector>

#include "foundation/formula/FormulaAttributes.h"

// Named nodes, wired as they are declared. An input may be declared after its evaluator. A faulty declaration is
// logged and left out.
//
//     FormulaGraph graph({ProductAttribute("CardDuration", {"CardDurationBase"}),
//                         ParameterAttribute("CardDurationBase", 0)});
//     graph.Bind({"CardDuration", cardDuration});
class FormulaGraph {
public:
    explicit FormulaGraph(const std::vector<NodeAttribute>& declarations);

    // Null when no node has the name.
    ParameterPtr Find(std::string_view name) const;
    void Bind(const AutoBindAttribute& property) const;

private:
    void Wire(const NodeAttribute& declaration) const;

    std::vector<NodeAttribute> parameterMap;
};
