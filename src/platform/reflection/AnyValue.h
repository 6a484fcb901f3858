#pragma once

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/reflection/TypeNames.h"

// Calls `use` with what `value` holds, if that is one of the Types, and says whether it was.
template <class... Types, class Use>
bool VisitAs(const std::any& value, Use use) {
    return ((value.type() == typeid(Types) && (use(*std::any_cast<Types>(&value)), true)) || ...);
}

template <class Use>
bool VisitInteger(const std::any& value, Use use) {
    return VisitAs<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t>(value, use);
}

template <class Use>
bool VisitNumber(const std::any& value, Use use) {
    return VisitInteger(value, use) || VisitAs<float, double>(value, use);
}

// What `value` holds, as a T. Nothing gives a default T, any number gives a floating T and any integer an integral
// one; every other mismatch throws.
template <class T>
T FromAny(const std::any& value) {
    if (const T* const exact = std::any_cast<T>(&value)) return *exact;
    T result{};
    bool converted = !value.has_value();
    if constexpr (std::is_floating_point_v<T>) {
        converted |= VisitNumber(value, [&](auto number) { result = T(number); });
    } else if constexpr (std::is_integral_v<T>) {
        converted |= VisitInteger(value, [&](auto number) { result = T(number); });
    }
    if (converted) return result;
    throw std::invalid_argument("Cannot convert " + FullTypeName(value.type()) + " to " + FullTypeName(typeid(T)));
}
