#pragma once

#include <cmath>

#include "foundation/storage/SecuredNumber.h"

// A masked float: the time that a power-up has left. Only the low half of its key masks anything.
class SecuredFloat final : public SecuredNumber<SecuredFloat, float, int64_t> {
public:
    static constexpr const char* STORED_NAME = "SecuredFloat";
    static constexpr int64_t START_KEY = 0x6b1f93d4a7c2385e;

    using SecuredNumber::SecuredNumber;
    SecuredFloat(float value) : SecuredNumber(StaticKey(), value) {}

    SecuredFloat Pow(float exponent) const { return std::pow(Value(), exponent); }
};
