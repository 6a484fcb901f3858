#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/reflection/Reflected.h"

// Questions about a class's table of members. Every list is in the table's order, and a `valueType` keeps only the
// members of that type.
class ReflectionUtils {
public:
    using Names = std::vector<std::string>;

    // For a list of keys: empty, with an error that names them, when any value occurs twice.
    static Names GetStaticStringFieldValues(const TypeInfo& type);

    static std::any GetFieldValue(Reflected& object, std::string_view name);  // nothing when there is none
    static void InvokeNoArgumentMethod(Reflected& target, std::string_view name);

    static Names GetFields(const TypeInfo& type, const std::type_info* valueType = nullptr);
    static Names GetInstanceFields(const TypeInfo& type, const std::type_info* valueType = nullptr);
    static Names GetProperties(const TypeInfo& type, const std::type_info* valueType = nullptr, bool writable = false);
    static Names GetInstanceProperties(const TypeInfo& type, const std::type_info* valueType = nullptr,
                                       bool writable = false);
    static Names GetInstanceMembers(const TypeInfo& type, const std::type_info* valueType = nullptr,
                                    bool writable = false);  // fields, then properties

    static Names GetNoArgumentMethods(const TypeInfo& type);
    static Names GetNoParameterInstanceMethods(const TypeInfo& type);
    static Names GetInstanceMethods(const TypeInfo& type, const std::type_info& returnType);
    static Names GetInstanceMethodsWithParameter(const TypeInfo& type, const std::type_info& parameterType);
};
