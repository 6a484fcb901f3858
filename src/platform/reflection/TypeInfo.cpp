/*
 * Builds one flat table from a class's members and those of its base, and searches it in order.
 */
#include "platform/reflection/TypeInfo.h"

TypeInfo::TypeInfo(const std::type_info& type, std::vector<MemberInfo> ownMembers, const TypeInfo* base)
    : type(&type), members(std::move(ownMembers)) {
    if (base) members.insert(members.end(), base->members.begin(), base->members.end());
}

const MemberInfo* TypeInfo::Find(std::string_view name, MemberInfo::Kind kind) const {
    // Own members come first, so they hide inherited ones of the same name and kind.
    for (const MemberInfo& member : members) {
        if (member.name == name && member.kind == kind) return &member;
    }
    return nullptr;
}

const MemberInfo* TypeInfo::FindFieldOrProperty(std::string_view name) const {
    const MemberInfo* const field = Find(name, MemberInfo::Kind::Field);
    // Even an inherited field wins over the class's own property.
    return field ? field : Find(name, MemberInfo::Kind::Property);
}
