#pragma once

#include "foundation/storage/SecuredDouble.h"

// A whole number, as of gems, relics or pieces, in the short form that gold has: 1234 reads 1.23K.
inline std::string FormattedCount(int64_t count) {
    return SecuredDouble(double(count)).FormattedString();
}
