#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

// Leaves out of a DrawList the triangles that lie wholly behind nearer opaque ones, which the depth test would throw
// away pixel by pixel. A software rasteriser pays for every triangle it is handed, hidden or not: an open shop covers
// most of what the board draws. The picture stays the same.
//
// What the opaque upright rectangles cover (panels, their slices and the cores of pictures: nearly all that hides much)
// is kept on a grid of cells of 8 × 8 pixels. Taking them nearest first, a cell counts as covered from the depth of the
// rectangle that covered the last of its pixels; whatever lies farther is hidden there.
class Occlusion {
public:
    static constexpr int CELL = 8;

    // The opaque triangles nearest first, then the blended ones in order.
    void Sort(const DrawList& list);

    const std::vector<uint32_t>& Indices() const { return indices; }
    size_t OpaqueIndexCount() const { return opaqueCount; }
    // The list's batches, with their indices counted from the first blended one.
    const std::vector<DrawList::Batch>& Batches() const { return batches; }

private:
    using Triangle = std::array<const DrawList::Vertex*, 3>;

    void Cover(const Rect& rect, float depth);
    void SetCovered(size_t cell, uint64_t bits, float depth);
    bool Hidden(const Triangle& triangle) const;

    int2 size;
    int2 grid;
    std::vector<uint64_t> masks;     // a bit for each pixel, row by row from the bottom
    std::vector<float> coveredFrom;  // a depth, or beyond any

    std::vector<uint32_t> indices;
    size_t opaqueCount = 0;
    std::vector<DrawList::Batch> batches;
};
