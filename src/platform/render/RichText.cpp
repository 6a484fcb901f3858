/*
 * Reads UTF-8 text one character at a time, giving each the colour of the innermost open tag. Next
 * lets SkipTag consume the tags at the current offset before Decode reads a character. `colors` is
 * a stack with `openTags` as its depth, and whatever SkipTag turns down is read as ordinary text.
 */
#include "platform/render/RichText.h"

#include <bit>
#include <utility>

namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00}};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == value) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

// The first character and its length in bytes.
std::pair<char32_t, size_t> Decode(std::string_view bytes) {
    // Stepping over a single byte lets decoding resume at the very next one.
    constexpr std::pair<char32_t, size_t> BROKEN{0xfffd, 1};
    // Needs at least one byte, which Next makes sure of.
    const uint8_t lead = uint8_t(bytes[0]);
    const size_t length = size_t(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > bytes.size()) return BROKEN;
    // Keeps the lead's payload: for E2 82 AC the length is 3, E2 gives 2, and the loop builds
    // 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (const char next : bytes.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return BROKEN;
        code = code << 6 | (next & 0x3f);
    }
    return {code, length};
}

}  // namespace

std::optional<RichText::Character> RichText::Next() {
    while (readTags && SkipTag()) continue;
    if (offset == text.size()) return std::nullopt;
    const auto [code, length] = Decode(text.substr(offset));
    Character character{code, offset, length};
    if (openTags > 0) character.color = colors[openTags - 1];
    offset += length;
    return character;
}

bool RichText::SkipTag() {
    const std::string_view rest = text.substr(offset);
    if (openTags > 0 && rest.starts_with(CLOSE)) {
        --openTags;
        offset += CLOSE.size();
        return true;
    }
    // A full stack leaves further opening tags as text, which keeps the write below within
    // `colors`.
    if (!rest.starts_with(OPEN) || openTags == colors.size()) return false;
    const size_t end = rest.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = ParseColor(rest.substr(OPEN.size(), end - OPEN.size()));
    if (!color) return false;
    colors[openTags++] = *color;
    offset += end + 1;
    return true;
}
