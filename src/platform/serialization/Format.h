#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/serialization/NumberText.h"

// Any value as text: a number by NumberText, a boolean as True or False, null as nothing, an exception by its message,
// and anything else by its ToString(), which for an enumeration is a free function (its number serves without one).
template <class T>
std::string ToText(const T& value, std::string_view format = {}) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(value, format);
    } else if constexpr (std::is_integral_v<T>) {
        using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
        return NumberText(std::conditional_t<std::is_same_v<T, int32_t>, T, Wide>(value), format);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? value : "";
    } else if constexpr (std::is_constructible_v<std::string, const T&>) {
        return std::string(value);
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else if constexpr (std::is_enum_v<T>) {
        return NumberText(int64_t(value), format);
    } else if constexpr (requires { value.what(); }) {
        return value.what();
    } else {
        static_assert(
            requires { *value; }, "This type needs a ToString()");
        return value ? ToText(*value, format) : std::string();
    }
}

// A view of one argument of Format, good for the length of the call.
class FormatArgument {
public:
    FormatArgument(const char* text) : value(text), write(&WriteText) {}

    template <class T>
    requires(!std::is_array_v<T>) FormatArgument(const T& value) : value(&value), write(&Write<T>) {}

    std::string Text(std::string_view format) const { return write(value, format); }

private:
    static std::string WriteText(const void* text, std::string_view format);

    template <class T>
    static std::string Write(const void* value, std::string_view format) {
        return ToText(*static_cast<const T*>(value), format);
    }

    const void* value;
    std::string (*write)(const void*, std::string_view);
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) noexcept;

// Fills the places {0}, {1:0.##} and {2,6} (padded to a width; on the right when negative) with the arguments' texts.
// {{ and }} are single braces. Any other brace, and a place without an argument, stays as it is written.
//
//     Format("Stage {0}: {1:#.##%}", stage, chance)
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) noexcept {
    return FormatList(pattern, {FormatArgument(arguments)...});
}
