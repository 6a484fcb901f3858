/*
 * Turns C++ type names into dotted ones, with or without the namespace.
 */
#include "platform/reflection/TypeNames.h"

#include "platform/objects/Guarded.h"

std::string FullTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, 1, '.');
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches back from the first '<', so dots in template arguments don't count: "A.List<B.C>"
    // gives "List<B.C>".
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}
