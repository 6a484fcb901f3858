#pragma once

#include "foundation/storage/SecuredInt.h"

// A masked 64-bit integer: gems, relics and prices in gems.
class SecuredLong final : public SecuredNumber<SecuredLong, int64_t, int64_t> {
public:
    static constexpr const char* STORED_NAME = "SecuredLong";
    static constexpr int64_t START_KEY = 0x2c9e71b5;

    using SecuredNumber::SecuredNumber;
    SecuredLong(int64_t value) : SecuredNumber(StaticKey(), value) {}

    // A template, so that a plain int is never taken for a SecuredInt on its way here.
    template <std::same_as<SecuredInt> Int>
    SecuredLong(Int value) : SecuredLong(int64_t(value.Value())) {}
};
