#pragma once

#include "foundation/storage/SecuredNumber.h"

// A masked 32-bit integer: levels and counts. `SecuredInt(5)` is masked with the static key, while a plain number that
// is assigned or passed to one draws a fresh key of its own.
class SecuredInt final : public SecuredNumber<SecuredInt, int32_t, int32_t> {
public:
    static constexpr const char* STORED_NAME = "SecuredInt";
    static constexpr int32_t START_KEY = 0x5a3d;

    using SecuredNumber::SecuredNumber;
    explicit SecuredInt(int32_t value) : SecuredNumber(StaticKey(), value) {}

    // A template, so that it serves only where the explicit constructor cannot.
    template <std::same_as<int32_t> Int>
    SecuredInt(Int value) : SecuredNumber(RandomKey(), value) {}

    // The text form is "key@masked". Any other text reads as 0.
    explicit SecuredInt(std::string_view serialized);
    std::string ToSerializedString() const;
};
