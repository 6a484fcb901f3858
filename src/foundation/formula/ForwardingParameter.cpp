/*
 * Moves the change subscription along with the source, and reads through View at each call,
 * caching nothing.
 */
#include "foundation/formula/ForwardingParameter.h"

ForwardingParameter::ForwardingParameter(ParameterPtr source) : IParameter({}) {
    ForwardingParameter::SetSource(std::move(source));
}

void ForwardingParameter::SetSource(ParameterPtr newSource) {
    // Without this, changes of the former source would still be passed on.
    if (source) source->Changed -= {this, &ForwardingParameter::OnSourceChanged};
    source = std::move(newSource);
    if (source) source->Changed += {this, &ForwardingParameter::OnSourceChanged};
}

SecuredDouble ForwardingParameter::Value() const {
    return source ? View(source->Value()) : SecuredDouble(0.0);
}
