/*
 * Splits a dotted path into DataNodes once, then uses them to read or write the last member on a
 * component. LastOwner walks to the object that holds this member, and both GetValue and Write
 * start with it. The component passed to them must fit the type that the path was resolved for,
 * since the nodes belong to that type's table.
 */
#include "foundation/binding/MemberPath.h"

#include "foundation/binding/DataConverter.h"
#include "platform/reflection/TypeInfo.h"

namespace {

const TypeInfo& TableOf(Component& target) {
    const Reflected* const reflected = dynamic_cast<const Reflected*>(&target);
    if (!reflected) throw std::invalid_argument(FullTypeName(typeid(target)) + " has no table of members");
    return reflected->GetType();
}

}  // namespace

MemberPath::MemberPath(const TypeInfo& type, std::string_view path) {
    if (path.empty()) throw std::invalid_argument("Path is invalid");
    // For "gun.power", of length 9, the names are 0 to 3 and 4 to 9, and start then becomes 10 and
    // ends the loop. The test is <= so that a trailing dot yields an empty name to look up instead
    // of being ignored.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('.', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        nodes.push_back(nodes.empty() ? DataNode(type, name) : nodes.back().Next(name));
        start = end + 1;
    }
}

MemberPath::MemberPath(Component& target, std::string_view path) : MemberPath(TableOf(target), path) {}

SecuredDouble MemberPath::GetValue(Component& target) const {
    Reflected* const owner = LastOwner(target);
    if (!owner) return 0.0;
    const std::any value = nodes.back().GetValue(owner);
    // Numbers are taken directly, which avoids rounding through text. What cannot be parsed either
    // counts as 0.
    if (const std::optional<double> number = DataConverter::Number(value)) return *number;
    return ParseDouble(DataConverter::Text(value)).value_or(0);
}

void MemberPath::Write(Component& target, const std::any& value, bool asString) const {
    Reflected* const owner = LastOwner(target);
    if (!owner) return;
    const DataNode& last = nodes.back();
    // The first test also guards the any_cast below, which throws for another type. Other masked
    // types are passed on as they are.
    const bool unmask = value.type() == typeid(SecuredDouble) && last.NodeType() != typeid(SecuredDouble);
    last.SetValue(owner, unmask ? std::any_cast<SecuredDouble>(value).Value() : value, asString);
}

Reflected* MemberPath::LastOwner(Component& target) const {
    Reflected* owner = dynamic_cast<Reflected*>(&target);
    // Stops before the last node, so a path of one name returns the component itself.
    for (size_t i = 0; owner && i + 1 < nodes.size(); ++i) owner = nodes[i].Follow(owner);
    return owner;
}
