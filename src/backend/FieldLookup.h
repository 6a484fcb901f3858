#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/Fields.h"

// A value of another kind than the reader asked for.
class FieldTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A map whose values are read by path, such as "r/v/code". It is the base of replies and tokens.
class FieldLookup {
public:
    using List = FieldValue::array_t;
    using Map = FieldValue::object_t;

    bool Contains(std::string_view path) const { return Find(path); }

    // A missing path gives 0, false or nothing, and a value of another kind throws a FieldTypeError.
    //   int64_t, double, bool   the value, which must be of exactly that kind
    //   std::string             an optional, empty for null
    //   List, Map, FieldValue   a pointer into this object, null for null; FieldValue takes any kind
    template <class T>
    auto Get(std::string_view path) const {
        const FieldValue* const value = Find(path);
        if constexpr (std::is_arithmetic_v<T>) {
            return value ? As<T>(*value, path) : T();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value && !value->is_null() ? std::make_optional(As<T>(*value, path)) : std::nullopt;
        } else {
            return value && !value->is_null() ? &As<T>(*value, path) : nullptr;
        }
    }

protected:
    Fields data = Fields::object();

private:
    const FieldValue* Find(std::string_view path) const;
    [[noreturn]] static void ThrowTypeError(const FieldValue& value, std::string_view path);

    template <class T>
    static std::conditional_t<std::is_arithmetic_v<T>, T, const T&> As(const FieldValue& value, std::string_view path) {
        if constexpr (std::is_same_v<T, FieldValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, int64_t>) {
            // The parser files every integer that is not negative as unsigned.
            const bool fits =
                value.is_number_unsigned() ? value.get<uint64_t>() <= INT64_MAX : value.is_number_integer();
            if (fits) return value.get<int64_t>();
        } else {
            if (const T* const exact = value.get_ptr<const T*>()) return *exact;
        }
        ThrowTypeError(value, path);
    }
};
