#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/objects/EngineState.h"
#include "platform/serialization/NumberText.h"

class RecordTable;

// A key of `bytes` random bytes.
int64_t DrawMaskKey(int bytes);

// A plain number that arithmetic with a `Plain` leaves a `Plain`, or the masked type itself.
template <class T, class Secured, class Plain>
concept SecuredOperand = std::same_as<T, Secured> ||
    (std::is_arithmetic_v<T>&& std::same_as<std::common_type_t<T, Plain>, Plain>);

// What the four masked numbers share. None holds its value in plain form, in memory or in a save file: it holds a key
// and the value's bits exclusive-or'ed with that key. They convert to and from plain numbers and compute like them;
// results are masked with the type's static key, which every whole-game save renews.
template <class Self, class Plain, class KeyType>
class SecuredNumber {
public:
    // Floating values are kept as bits too: a masked pattern may be a signalling NaN, which must never be loaded.
    using Bits = std::conditional_t<sizeof(Plain) == 4, int32_t, int64_t>;

    SecuredNumber() = default;
    SecuredNumber(KeyType key, Plain value) : key(key), masked(std::bit_cast<Bits>(value) ^ Bits(key)) {}

    Plain Value() const { return std::bit_cast<Plain>(Bits(masked ^ Bits(key))); }
    operator Plain() const { return Value(); }

    KeyType Key() const { return key; }
    Bits Masked() const { return masked; }

    void ApplyNewKey(KeyType newKey) {
        masked ^= Bits(key ^ newKey);
        key = newKey;
    }

    static KeyType StaticKey() { return EngineState<Keys>().staticKey; }
    static KeyType RandomKey() { return KeyType(DrawMaskKey(sizeof(KeyType))); }

    // Values already made keep their keys. A key of 0 would mask nothing, and is ignored.
    static void SetNewKey(KeyType newKey) {
        if (newKey != 0) EngineState<Keys>().staticKey = newKey;
    }

    static Self Max(Self a, Self b) { return a.Value() > b.Value() ? a : b; }
    static Self Min(Self a, Self b) { return a.Value() <= b.Value() ? a : b; }
    static Self Clamp(Self value, Self min, Self max) {
        return value.Value() < min.Value() ? min : value.Value() > max.Value() ? max : value;
    }

    std::string ToString(std::string_view format = {}) const { return NumberText(Value(), format); }

    int32_t GetHashCode() const {
        const Bits bits = std::bit_cast<Bits>(Value());
        return int32_t(sizeof bits == 4 ? bits : bits ^ int64_t(bits) >> 32);
    }

    // Comparisons, and arithmetic with a wider plain number, go through the conversion to the plain type.
    template <SecuredOperand<Self, Plain> A, SecuredOperand<Self, Plain> B>
    friend Self operator+(const A& a, const B& b) requires(std::same_as<A, Self> || std::same_as<B, Self>) {
        return Result(Wrapping(a) + Wrapping(b));
    }
    template <SecuredOperand<Self, Plain> A, SecuredOperand<Self, Plain> B>
    friend Self operator-(const A& a, const B& b) requires(std::same_as<A, Self> || std::same_as<B, Self>) {
        return Result(Wrapping(a) - Wrapping(b));
    }
    template <SecuredOperand<Self, Plain> A, SecuredOperand<Self, Plain> B>
    friend Self operator*(const A& a, const B& b) requires(std::same_as<A, Self> || std::same_as<B, Self>) {
        return Result(Wrapping(a) * Wrapping(b));
    }
    template <SecuredOperand<Self, Plain> A, SecuredOperand<Self, Plain> B>
    friend Self operator/(const A& a, const B& b) requires(std::same_as<A, Self> || std::same_as<B, Self>) {
        return Result(Plain(a) / Plain(b));
    }

    Self& operator+=(Plain other) { return This() = This() + other; }
    Self& operator-=(Plain other) { return This() = This() - other; }
    Self& operator*=(Plain other) { return This() = This() * other; }
    Self& operator/=(Plain other) { return This() = This() / other; }

    Self& operator++() requires std::integral<Plain> { return *this += 1; }
    Self& operator--() requires std::integral<Plain> { return *this -= 1; }
    Self operator++(int) requires std::integral<Plain> { return std::exchange(This(), This() + 1); }
    Self operator--(int) requires std::integral<Plain> { return std::exchange(This(), This() - 1); }

    static const RecordTable& Table();

protected:
    template <class Number>
    static Self Result(Number value) {
        return Self(StaticKey(), Plain(value));
    }

    KeyType key = 0;
    Bits masked = 0;

private:
    struct Keys {
        KeyType staticKey = Self::START_KEY;
    };

    // Integers are computed without a sign, so that overflow wraps around.
    static auto Wrapping(Plain value) {
        if constexpr (std::integral<Plain>) {
            return std::make_unsigned_t<Plain>(value);
        } else {
            return value;
        }
    }

    Self& This() { return static_cast<Self&>(*this); }
};
