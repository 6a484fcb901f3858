#pragma once

#include <cmath>

#include "foundation/storage/SecuredFloat.h"

// A masked double: gold, prices, damage, hit points and every formula value. These grow without end, so the player sees
// them as a short number with a unit: 1234567 reads 1.23M, and 3e15 reads 3aa.
class SecuredDouble final : public SecuredNumber<SecuredDouble, double, int64_t> {
public:
    static constexpr const char* STORED_NAME = "SecuredDouble";
    static constexpr int64_t START_KEY = SecuredFloat::START_KEY;

    struct Unit {
        int exponent = 0;  // the power of ten that the name stands for
        std::string name;
    };

    // K, M, B, T, then two letters for every third power: aa to az, bb to bz, and so on.
    struct Unit0 {
        static Unit Find(double value);
    };

    // K, M, B, T, then every power by its number: e15, e16, and so on.
    struct Unit1 {
        static Unit Find(double value);
    };

    using SecuredNumber::SecuredNumber;
    SecuredDouble(double value) : SecuredNumber(StaticKey(), value) {}

    SecuredDouble Floor() const { return std::floor(Value()); }
    SecuredDouble Ceiling() const { return std::ceil(Value()); }
    SecuredDouble Ceil() const { return Ceiling(); }
    SecuredDouble Round() const { return std::nearbyint(Value()); }  // halves go to the even neighbour
    SecuredDouble Pow(double exponent) const { return std::pow(Value(), exponent); }
    float AsFloat() const { return float(Value()); }

    // 0 chooses Unit0, which is in force at the start; anything else chooses Unit1.
    static void SetUnit(int table);
    Unit FindUnit() const;

    using SecuredNumber::ToString;
    std::string ToString(const Unit& unit, std::string_view format) const;
    std::string FormattedString() const { return ToString(FindUnit(), "0.##"); }
    std::string RoundedString() const { return ToString(FindUnit(), "0."); }
};
