/*
 * Reads a colour from text, giving nothing for another length or a stray character.
 */
#include "platform/objects/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // For #ff000080 the shift leaves ff0000, and alpha is 128 / 255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 0xff) / 255);
}
