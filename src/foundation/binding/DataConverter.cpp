/*
 * Converts a std::any to the type chosen for a binding. Numbers, plain or masked, are first
 * unwrapped by VisitPlainOrMasked, which both Text and Number build on. The numeric conversions go
 * through Text and a parser, while the boolean ones go through Truth.
 */
#include "foundation/binding/DataConverter.h"

#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredInt.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/reflection/AnyValue.h"
#include "platform/serialization/Format.h"

namespace {

// Calls use with the unmasked value and returns true, or returns false without a call when data
// holds no number.
template <class Use>
bool VisitPlainOrMasked(const std::any& data, Use use) {
    const auto unmask = [&](const auto& masked) { use(masked.Value()); };
    return VisitNumber(data, use) || VisitAs<SecuredInt, SecuredLong, SecuredFloat, SecuredDouble>(data, unmask);
}

// Gives Format a ToString that accepts a number format. It holds data by reference, so it must not
// outlive the call.
struct Formattable {
    std::string ToString(std::string_view format) const { return DataConverter::Text(data, format); }

    const std::any& data;
};

template <class T>
T Parsed(const std::any& data, std::optional<T> (*parse)(std::string_view), double fallback) {
    // A value that already has the wanted type skips the detour through text. Otherwise the
    // fallback is cast to T, so a defaultValue of 1.9 becomes 1 for Int.
    if (const T* const same = std::any_cast<T>(&data)) return *same;
    return parse(DataConverter::Text(data)).value_or(T(fallback));
}

}  // namespace

std::any DataConverter::Convert(const std::any& data, Type kind) const {
    switch (kind) {
        case Type::String: return Format(format, Formattable{data});
        case Type::Int: return Parsed(data, &ParseInt, defaultValue);
        case Type::Long: return Parsed(data, &ParseLong, defaultValue);
        case Type::Float: return Parsed(data, &ParseFloat, defaultValue);
        case Type::Double: return Parsed(data, &ParseDouble, defaultValue);
        case Type::Bool: return Truth(data);
        case Type::NotBool: return !Truth(data);
        default: return data;
    }
}

std::string DataConverter::Text(const std::any& data, std::string_view numberFormat) {
    std::string text;
    const auto write = [&](const auto& value) { text = ToText(value, numberFormat); };
    const bool known = VisitPlainOrMasked(data, write) || VisitAs<bool, std::string>(data, write);
    // Empty data leaves text empty, so that the target shows nothing instead of a type name.
    return known || !data.has_value() ? text : FullTypeName(data.type());
}

std::optional<double> DataConverter::Number(const std::any& data) {
    std::optional<double> number;
    // A whole number beyond 2^53 can lose its last digits in a double.
    VisitPlainOrMasked(data, [&](auto value) { number = double(value); });
    return number;
}

// The order matters: a text is judged by the integer it spells, not by being present. An
// unreadable text takes defaultValue, so it is false for 0 and true for 1. Data of other types is
// true when there is a value.
bool DataConverter::Truth(const std::any& data) const {
    if (const bool* const flag = std::any_cast<bool>(&data)) return *flag;
    if (const std::optional<double> number = Number(data)) return *number != 0;
    if (data.type() == typeid(std::string)) return Parsed(data, &ParseInt, defaultValue) != 0;
    return data.has_value();
}
