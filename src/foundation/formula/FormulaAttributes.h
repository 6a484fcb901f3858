#pragma once

#include <string>
#include <vector>

#include "foundation/formula/IParameter.h"

// The records with which a registry declares its named nodes; a FormulaGraph turns them into a graph. Values are
// declared in single precision and widened, so a declared 0.02 reads 0.0199999995529651.
struct NodeAttribute {
    std::string Name;
    ParameterPtr node;
    std::vector<std::string> parameters;  // the names of an evaluator's inputs, in order
};

struct ParameterAttribute : NodeAttribute {
    ParameterAttribute(const std::string& name, float value);
};

struct BoundParameterAttribute : NodeAttribute {
    BoundParameterAttribute(const std::string& name, float minValue, float maxValue);
};

struct SumAttribute : NodeAttribute {
    explicit SumAttribute(const std::string& name, std::vector<std::string> inputs = {});
};

struct OneSumAttribute : NodeAttribute {
    explicit OneSumAttribute(const std::string& name, float value = 1, std::vector<std::string> inputs = {});
};

struct ProductAttribute : NodeAttribute {
    explicit ProductAttribute(const std::string& name, std::vector<std::string> inputs = {});
};

struct PowAttribute : NodeAttribute {
    explicit PowAttribute(const std::string& name, double opponent = 1, std::vector<std::string> inputs = {});
};

// A member of the registry that receives the node of a name.
class AutoBindAttribute {
public:
    template <class Node>
    AutoBindAttribute(std::string name, std::shared_ptr<Node>& property)
        : Name(std::move(name)), Store([&property](const ParameterPtr& node) {
              property = std::dynamic_pointer_cast<Node>(node);
              return property != nullptr;
          }) {}

    std::string Name;
    Delegate<bool(const ParameterPtr&)> Store;  // false when the node is of another kind
};
