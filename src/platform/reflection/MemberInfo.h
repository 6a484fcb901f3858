#pragma once

#include <optional>
#include <string_view>

#include "platform/reflection/MemberAccess.h"

// The marker of a reference that AutoAssignFields fills, with where it searches.
struct AutoAssignAttribute {
    enum class Scope { Children, Parent, Global };

    Scope scope;
};

// One line of a class's table: a named field, property or method, static or not.
struct MemberInfo {
    enum class Kind { Field, Property, Method };

    template <class Pointer>
    static MemberInfo Field(std::string_view name, Pointer field) {
        if constexpr (std::is_const_v<std::remove_reference_t<Read<Pointer>>>) {
            return Make<Read<Pointer>>(name, Kind::Field, field, nullptr);
        } else {
            return Make<Read<Pointer>>(name, Kind::Field, field, reflection::InPlace());
        }
    }

    template <class Getter, class Setter = std::nullptr_t>
    static MemberInfo Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        return Make<Read<Getter>>(name, Kind::Property, getter, setter);
    }

    // A method without arguments is read by calling it; one with an argument is written by calling it.
    template <class Pointer>
    static MemberInfo Method(std::string_view name, Pointer method) {
        return Make<Read<Pointer>>(name, Kind::Method, method, nullptr);
    }
    template <class Class, class Result, class Argument>
    static MemberInfo Method(std::string_view name, Result (Class::*method)(Argument)) {
        return Make<Argument>(name, Kind::Method, nullptr, method);
    }

    const MemberAccess* operator->() const { return access.get(); }

    std::string_view name;  // a literal
    Kind kind;
    std::shared_ptr<const MemberAccess> access;
    std::optional<AutoAssignAttribute> autoAssign;

private:
    template <class Pointer>
    using Read = decltype(reflection::Use(std::declval<Pointer>(), nullptr));

    template <class Value, class Getter, class Setter>
    static MemberInfo Make(std::string_view name, Kind kind, Getter getter, Setter setter) {
        const MemberAccess* const access =
            new reflection::Access<reflection::Stored<Value>, Getter, Setter>(getter, setter);
        return {name, kind, std::shared_ptr<const MemberAccess>(access)};
    }
};

// A Ref field, static or not, with the marker.
template <class Pointer>
MemberInfo AutoAssign(std::string_view name, Pointer field,
                      AutoAssignAttribute::Scope scope = AutoAssignAttribute::Scope::Children) {
    MemberInfo member = MemberInfo::Field(name, field);
    member.autoAssign = {scope};
    return member;
}
