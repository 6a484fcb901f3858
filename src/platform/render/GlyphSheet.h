#pragma once

#include <utility>
#include <vector>

#include "platform/render/Font.h"

// The part of the atlas that holds the distance fields of the glyphs drawn so far, in rows, after a white square in its
// corner. It keeps a field's texels only until they are taken for the texture.
class GlyphSheet {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int HEIGHT = 768;
    static constexpr int WHITE_SIZE = 4;

    struct Patch {
        int2 position;
        DistanceField field;
    };

    static GlyphSheet& Current();

    // Puts the glyph on the sheet unless it is there. False when there is nothing to draw, or no room.
    bool Place(Glyph& glyph) { return (glyph.sheetGeneration == generation || Add(glyph)) && !glyph.bounds.Empty(); }

    // Whether a glyph has found no room since the last Clear.
    bool Overflowed() const { return overflowed; }
    void Clear() { *this = GlyphSheet(generation + 1); }

    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

    explicit GlyphSheet(uint32_t generation = 1) : generation(generation) {}

private:
    bool Add(Glyph& glyph);

    uint32_t generation;
    std::vector<Patch> patches;
    int2 cursor{WHITE_SIZE, 0};
    int rowHeight = WHITE_SIZE;
    bool overflowed = false;
};
