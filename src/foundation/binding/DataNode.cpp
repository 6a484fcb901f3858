/*
 * Resolves one name to an entry in a type's table and then reads, writes or follows that member on
 * objects passed in. Next starts from the value type of the current node, which is how a path is
 * built step by step. Lookup errors surface while nodes are built, not when values move.
 */
#include "foundation/binding/DataNode.h"

#include "foundation/binding/DataConverter.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/serialization/Format.h"

namespace {

[[noreturn]] void ThrowMissing(std::string_view name, const std::string& type) {
    throw std::invalid_argument(Format("Cannot find field or property named \"{0}\" of type {1}", name, type));
}

// Methods are not searched, so naming one throws as if it were missing.
const MemberInfo& Resolve(const TypeInfo& type, std::string_view name) {
    const MemberInfo* const member = type.FindFieldOrProperty(name);
    if (!member) ThrowMissing(name, type.Name());
    return *member;
}

}  // namespace

// The node keeps a reference to the table's entry, so the table must outlive it.
DataNode::DataNode(const TypeInfo& type, std::string_view name) : member(Resolve(type, name)) {}

DataNode DataNode::Next(std::string_view name) const {
    const TypeInfo* const type = member->ValueTable();
    // A value type without a table cannot be searched further; the error then names that value
    // type.
    if (!type) ThrowMissing(name, FullTypeName(NodeType()));
    return {*type, name};
}

DataNode::Kind DataNode::GetKind() const {
    return member.kind == MemberInfo::Kind::Field ? Kind::FIELD : Kind::PROPERTY;
}

const std::type_info& DataNode::NodeType() const {
    return member->ValueType();
}

Reflected* DataNode::Follow(Reflected* target) const {
    return member->Follow(target);
}

std::any DataNode::GetValue(Reflected* target) const {
    return member->GetValue(target);
}

void DataNode::SetValue(Reflected* target, const std::any& value, bool asString) const {
    // The text is made without a number format, and an empty value is written as an empty text.
    member->SetValue(target, asString ? DataConverter::Text(value) : value);
}

std::string DataNode::ToString() const {
    return Format("[DataNode: kind = {0}, type = {1}]", GetKind() == Kind::FIELD ? "FIELD" : "PROPERTY",
                  FullTypeName(NodeType()));
}
