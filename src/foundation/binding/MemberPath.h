#pragma once

#include <vector>

#include "foundation/binding/DataNode.h"
#include "foundation/storage/SecuredDouble.h"

class Component;

// Member names joined by ".", resolved once. While an object on the way is missing, a write does nothing and a read
// gives 0.
class MemberPath {
public:
    // Both throw unless every name is a field or a property in the table of the type before it.
    MemberPath(const TypeInfo& type, std::string_view path);
    MemberPath(Component& target, std::string_view path);

    // The last member as a number; a text is parsed.
    SecuredDouble GetValue(Component& target) const;

protected:
    // A masked number goes to a member of another type as a plain one.
    void Write(Component& target, const std::any& value, bool asString) const;

private:
    Reflected* LastOwner(Component& target) const;

    std::vector<DataNode> nodes;
};
