#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/objects/Math.h"

class Font;
struct FT_FaceRec_;
struct FT_LibraryRec_;

// One character of one font, and its place on the Sheet once it has been drawn.
struct Glyph {
    const Font* font = nullptr;
    uint32_t index = 0;  // 0: the font's sign for a character that it lacks
    float advance = 0;   // ems

    uint32_t sheetGeneration = 0;
    Rect bounds;  // of its field, in texels from the pen; empty for a blank
    float2 sheetPosition;
};

// The distance of each texel from a glyph's outline: 0 is SPREAD texels outside and 255 as far inside. Thresholding it
// gives a sharp letter, or a fatter one for an outline, at any size.
struct DistanceField {
    static constexpr int TEXELS_PER_EM = 48;
    static constexpr int SPREAD = 8;

    int2 origin;  // its bottom left corner, from the pen
    int2 size;
    std::vector<uint8_t> texels;  // bottom row first
};

// One face of a font file.
class Font {
public:
    struct Source {
        std::filesystem::path file;
        int index = 0;
    };

    explicit Font(const Source& source);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Lasts as long as the font.
    Glyph& GlyphFor(char32_t code);

    // Empty for a blank.
    DistanceField Rasterize(const Glyph& glyph) const;

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
};
