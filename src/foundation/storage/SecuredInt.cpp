/*
 * Converts a SecuredInt to text made of its key and masked bits, and back.
 */
#include "foundation/storage/SecuredInt.h"

#include "platform/serialization/Format.h"

SecuredInt::SecuredInt(std::string_view serialized) : SecuredInt(0) {
    const size_t separator = serialized.find('@');
    if (separator == std::string_view::npos) return;
    const std::string_view rest = serialized.substr(separator + 1);
    const std::optional<int32_t> storedKey = ParseInt(serialized.substr(0, separator));
    const std::optional<int32_t> storedMasked = ParseInt(rest.substr(0, rest.find('@')));
    // Neither member is set unless both numbers parse, as a mixed pair would unmask to a wrong
    // value. "7@2" reads as 7 ^ 2 = 5.
    if (!storedKey || !storedMasked) return;
    key = *storedKey;
    masked = *storedMasked;
}

std::string SecuredInt::ToSerializedString() const {
    return Format("{0}@{1}", key, masked);
}
