#pragma once

#include "game/battle/PathBinder.h"

// Keeps a member of another component equal to one of the registry's formulas.
class ParameterBinder : public PathBinder {
public:
    std::string parameterName;

private:
    ParameterPtr FindParameter() const override { return FindRegistered(parameterName); }
};
