#pragma once

#include <array>
#include <vector>

struct SheetSprite;

// Which of a sprite's texels show, so that the game draws no more of it than that. The outline is a convex polygon
// around all that shows; the opaque slices need no blending.
struct Coverage {
    // A bit for each of the nine slices that is opaque throughout, row by row from the bottom left. A slice of no size
    // counts as opaque, so a whole opaque sprite without a border has them all.
    static constexpr int ALL_SLICES = 0x1ff;

    std::vector<std::array<double, 2>> outline;  // art pixels from the top left; empty when it would save little
    int opaqueSlices = 0;

    // Of a sprite without a border that is not opaque throughout: a rectangle inside it that is. Left, top, width and
    // height in art pixels; all 0 when there is none worth drawing apart.
    std::array<double, 4> core{};

    // Of a sprite with a border: for each slice that is not opaque throughout, a rectangle inside it that is, as
    // fractions of the slice from its bottom left (left, bottom, right, top); all 0 for none.
    std::array<std::array<double, 4>, 9> sliceCores{};
};

Coverage CoverageOf(const SheetSprite& sprite);
