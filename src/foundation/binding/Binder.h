#pragma once

#include "foundation/binding/MemberPath.h"

// Writes values of one type into a member of a Reflected component.
//
//     const Binder<SecuredDouble> binder(label, "text");
//     binder.Bind(label, damage, true);
template <class T>
class Binder : public MemberPath {
public:
    using MemberPath::MemberPath;

    void Bind(Component& target, const T& value, bool asString) const { Write(target, value, asString); }
};
