#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Math.h"

class Texture;

// A named picture of the atlas, or the whole of a Texture. Its measures are art pixels, y up.
struct Sprite {
    // The margins that keep their size when the sprite is sliced.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    // Lasts as long as the engine. An unknown name is a FatalError.
    static const Sprite& Named(std::string_view name);
    static const Sprite* Find(std::string_view name);

    // Flat white, for plain colour. Needs no art.
    static const Sprite& White();

    // Around the pivot.
    Rect Bounds() const { return {-pivot, size - pivot}; }

    // The texture coordinate at a fraction of the sprite, from its bottom left.
    float2 Uv(float2 fraction) const { return uv.min + uv.Size() * fraction; }

    // Of the nine slices, row by row from the bottom left; a sprite without a border is its middle one.
    bool SliceIsOpaque(int row, int column) const { return opaqueSlices >> (row * 3 + column) & 1; }
    bool IsOpaque() const { return opaqueSlices == ALL_SLICES; }
    static constexpr uint16_t ALL_SLICES = 0x1ff;

    std::string name;
    float2 size;
    float2 pivot;  // from the bottom left
    Border border;
    int page = -1;  // of the atlas, if it is there
    Rect uv;        // in texels; `min` is the bottom left corner, so its y may be the greater
    const Texture* texture = nullptr;

    // Drawn whole, nothing shows outside this convex polygon, in fractions from the bottom left. Empty: the rectangle.
    std::vector<float2> outline;
    uint16_t opaqueSlices = 0;  // a bit for each slice in which every texel is opaque, or that has no size
    Rect core;                  // of a sprite that is not opaque throughout, a part that is, as a fraction; or empty
    std::array<Rect, 9> sliceCores;  // the same for each slice of a sprite with a border, as a fraction of the slice

    // Its copies on the Sheet, once they have been drawn: at full size, halved, and halved again.
    struct Copy {
        uint32_t generation = 0;
        float2 offset;  // to be added to `uv`, after that is halved as often
    };
    static constexpr int MAX_HALVINGS = 2;
    mutable std::array<Copy, MAX_HALVINGS + 1> sheetCopies;
};
