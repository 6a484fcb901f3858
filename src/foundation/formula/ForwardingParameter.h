#pragma once

#include "foundation/formula/IParameter.h"

// A read-only view of one other node, whose changes it passes on. Without a source it reads 0.
class ForwardingParameter : public IParameter {
public:
    explicit ForwardingParameter(std::string name) : IParameter(std::move(name)) {}
    explicit ForwardingParameter(ParameterPtr source);

    const ParameterPtr& Source() const { return source; }
    virtual void SetSource(ParameterPtr newSource);  // raises nothing

    SecuredDouble Value() const override;
    void SetValue(SecuredDouble) override {}

private:
    virtual SecuredDouble View(SecuredDouble sourceValue) const = 0;
    void OnSourceChanged(IParameter&) { RaiseChanged(); }

    ParameterPtr source;
};
