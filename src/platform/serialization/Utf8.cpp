#include "platform/serialization/Utf8.h"

#include <cstdint>

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const uint8_t lead = uint8_t(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The range of the second byte is narrower after some leads: that is what rules out overlong forms, the
        // surrogates (after 0xed) and code points beyond U+10FFFF (after 0xf4).
        uint8_t low = 0x80, high = 0xbf;
        size_t length = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0) low = 0xa0;
            if (lead == 0xed) high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) low = 0x90;
            if (lead == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t next = uint8_t(text[i + k]);
            if (next < low || next > high) return false;
            low = 0x80;
            high = 0xbf;
        }
        i += length;
    }
    return true;
}
