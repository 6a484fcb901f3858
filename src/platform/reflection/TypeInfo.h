#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflection/MemberInfo.h"

// The table of a class's named members; Reflected.h shows how a class declares one. To walk the references of a type:
//
//     for (const MemberInfo& member : GetType().Members()) {
//         if (auto* frame = dynamic_cast<MonoFrame*>(member->Referent(this))) frames[member->ValueType()] = frame;
//     }
class TypeInfo {
public:
    // The members of `base` follow the class's own.
    TypeInfo(const std::type_info& type, std::vector<MemberInfo> members, const TypeInfo* base = nullptr);

    std::string Name() const { return FullTypeName(*type); }
    const std::vector<MemberInfo>& Members() const { return members; }

    // Null when the table has no such member.
    const MemberInfo* Find(std::string_view name, MemberInfo::Kind kind) const;
    const MemberInfo* FindFieldOrProperty(std::string_view name) const;

private:
    const std::type_info* type;
    std::vector<MemberInfo> members;
};
