/*
 * Lists and uses the members in a class's type table. The listing methods differ only in the
 * Filter that they hand to Select, which walks the table once and collects the names that pass.
 * The remaining methods look up or read members directly and report failures through the log or an
 * empty result.
 */
#include "foundation/binding/ReflectionUtils.h"

#include "foundation/util/Extensions.h"
#include "foundation/util/Logger.h"
#include "platform/reflection/TypeInfo.h"

namespace {

using Kind = MemberInfo::Kind;
using Names = ReflectionUtils::Names;

// A null valueType or a false flag means that the property is not tested, not that it must be
// absent. For methods, readable selects those that can be called without an argument, and writable
// those that take one.
struct Filter {
    Kind kind;
    const std::type_info* valueType = nullptr;
    bool instance = false;
    bool readable = false;
    bool writable = false;
};

Names Select(const TypeInfo& type, const Filter& filter) {
    Names names;
    for (const MemberInfo& member : type.Members()) {
        if (member.kind != filter.kind || (filter.valueType && member->ValueType() != *filter.valueType)) continue;
        if (filter.instance && member->IsStatic()) continue;
        if ((filter.readable && !member->CanRead()) || (filter.writable && !member->CanWrite())) continue;
        names.emplace_back(member.name);
    }
    return names;
}

}  // namespace

Names ReflectionUtils::GetStaticStringFieldValues(const TypeInfo& type) {
    Names values;
    for (const MemberInfo& member : type.Members()) {
        if (member.kind == Kind::Field && member->IsStatic() && member->ValueType() == typeid(std::string)) {
            // A static field needs no object, hence the null. The type test above keeps the
            // any_cast from throwing.
            values.push_back(std::any_cast<std::string>(member->GetValue(nullptr)));
        }
    }
    // One repeated value discards the whole list: for A, B, A the error names A and the result is
    // empty.
    std::string repeated;
    for (const std::string& value : Extensions::FindDuplicates(values, std::identity())) repeated += " " + value;
    if (repeated.empty()) return values;
    Logger::ErrorFormat("Duplicate Keys {0}", repeated);
    return {};
}

// Only fields are searched, so the name of a property gives an empty result.
std::any ReflectionUtils::GetFieldValue(Reflected& object, std::string_view name) {
    const MemberInfo* const field = object.GetType().Find(name, Kind::Field);
    return field ? field->access->GetValue(&object) : std::any();
}

void ReflectionUtils::InvokeNoArgumentMethod(Reflected& target, std::string_view name) {
    const MemberInfo* const method = target.GetType().Find(name, Kind::Method);
    // Reading a method runs it, and its result is dropped. A method that exists but needs an
    // argument fails CanRead and is also logged as not found.
    if (method && method->access->CanRead()) {
        method->access->GetValue(&target);
    } else {
        Logger::ErrorFormat("Method {0} not found", name);
    }
}

Names ReflectionUtils::GetFields(const TypeInfo& type, const std::type_info* valueType) {
    return Select(type, {Kind::Field, valueType});
}

Names ReflectionUtils::GetInstanceFields(const TypeInfo& type, const std::type_info* valueType) {
    return Select(type, {.kind = Kind::Field, .valueType = valueType, .instance = true});
}

// With writable false, properties of both sorts are listed; true drops the read-only ones.
Names ReflectionUtils::GetProperties(const TypeInfo& type, const std::type_info* valueType, bool writable) {
    return Select(type, {.kind = Kind::Property, .valueType = valueType, .writable = writable});
}

Names ReflectionUtils::GetInstanceProperties(const TypeInfo& type, const std::type_info* valueType, bool writable) {
    return Select(type, {.kind = Kind::Property, .valueType = valueType, .instance = true, .writable = writable});
}

// The writable flag narrows only the properties. Fields are listed whether or not they can be
// written.
Names ReflectionUtils::GetInstanceMembers(const TypeInfo& type, const std::type_info* valueType, bool writable) {
    Names names = GetInstanceFields(type, valueType);
    for (std::string& name : GetInstanceProperties(type, valueType, writable)) names.push_back(std::move(name));
    return names;
}

// Static methods are included here, unlike in GetNoParameterInstanceMethods.
Names ReflectionUtils::GetNoArgumentMethods(const TypeInfo& type) {
    return Select(type, {.kind = Kind::Method, .readable = true});
}

Names ReflectionUtils::GetNoParameterInstanceMethods(const TypeInfo& type) {
    return Select(type, {.kind = Kind::Method, .instance = true, .readable = true});
}

// For a method called without an argument, the member's value type is what it returns.
Names ReflectionUtils::GetInstanceMethods(const TypeInfo& type, const std::type_info& returnType) {
    return Select(type, {.kind = Kind::Method, .valueType = &returnType, .instance = true, .readable = true});
}

// Here the value type stands for the parameter, because writable selects methods that take an
// argument.
Names ReflectionUtils::GetInstanceMethodsWithParameter(const TypeInfo& type, const std::type_info& parameterType) {
    return Select(type, {.kind = Kind::Method, .valueType = &parameterType, .instance = true, .writable = true});
}
