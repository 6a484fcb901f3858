#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/serialization/StoredValue.h"

// What the reader, the writer and the collections agree on.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class Tag : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    GameClass = 5,
    String = 6,
    Array = 7,
    BoxedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

constexpr std::string_view GAME_LIBRARY = "Quorvant, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

constexpr std::string_view LIST = "System.Collections.Generic.List`1";
constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";

// In bytes; 0 for characters and decimals, whose size varies and which no save file holds, and for unknown types.
constexpr size_t SizeOf(PrimitiveType type) {
    constexpr uint8_t SIZES[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    return size_t(type) < sizeof SIZES ? SIZES[size_t(type)] : 0;
}

// A collection's class, whose name spells out its type arguments with their libraries.
inline StoredType GenericType(std::string_view generic, std::initializer_list<StoredType> arguments) {
    std::string name(generic);
    for (const StoredType& argument : arguments) {
        name.append(&argument == arguments.begin() ? "[[" : ",[").append(argument.FullName()).append(", ");
        name.append(argument.kind == StoredType::GameClass ? GAME_LIBRARY : SYSTEM_LIBRARY).append("]");
    }
    return StoredType::Named(StoredType::SystemClass, name + "]");
}

}  // namespace Nrbf
