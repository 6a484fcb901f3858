#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/objects/Color.h"

// Reads a UTF-8 text character by character, following its <color> tags. Anything else between angle brackets is plain
// text, and a broken byte reads as U+FFFD.
class RichText {
public:
    struct Character {
        char32_t code;
        size_t offset;
        size_t length;
        std::optional<Color> color;
    };

    RichText(std::string_view text, bool readTags) : text(text), readTags(readTags) {}

    std::optional<Character> Next();

private:
    bool SkipTag();

    std::string_view text;
    bool readTags;
    size_t offset = 0;
    std::array<Color, 8> colors;
    size_t openTags = 0;
};
