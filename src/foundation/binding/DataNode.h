#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/reflection/Reflected.h"

struct MemberInfo;

// One step of a member path: a field or a property.
class DataNode {
public:
    enum class Kind { FIELD, PROPERTY };

    // Both throw when there is no such member.
    DataNode(const TypeInfo& type, std::string_view name);
    DataNode Next(std::string_view name) const;

    Kind GetKind() const;
    const std::type_info& NodeType() const;

    // The object that the next step starts from, which may be missing.
    Reflected* Follow(Reflected* target) const;
    std::any GetValue(Reflected* target) const;
    void SetValue(Reflected* target, const std::any& value, bool asString) const;

    std::string ToString() const;

private:
    const MemberInfo& member;
};
