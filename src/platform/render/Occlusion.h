#pragma once

#include <array>
#include <cstdint>
#include <utility>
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

    const std::vector<DrawList::Vertex>& Vertices() const { return sorted->Vertices(); }
    const std::vector<uint32_t>& Indices() const { return indices; }
    size_t OpaqueIndexCount() const { return opaqueCount; }
    // The list's batches, with their indices counted from the first blended one.
    const std::vector<DrawList::Batch>& Batches() const { return batches; }

    // Leaves out, too, the triangles whose bounds in pixels `kept(bounds)` says the target already shows.
    template <class Kept>
    void LeaveOut(const Kept& kept);

    // Calls `visit(first, batch)` for each triangle in the order of adding, the farthest first: `first` is its first
    // index, and `batch` is null for an opaque one. An opaque triangle as near as a blended one comes after it, as it
    // stays over it where the depth test decides.
    template <class Visit>
    void InOrder(const Visit& visit) const;

private:
    using Triangle = std::array<const DrawList::Vertex*, 3>;

    void Cover(const Rect& rect, float depth);
    void SetCovered(size_t cell, uint64_t bits, float depth);
    bool Hidden(const Triangle& triangle) const;

    const DrawList* sorted = nullptr;
    int2 size;
    int2 grid;
    std::vector<uint64_t> masks;     // a bit for each pixel, row by row from the bottom
    std::vector<float> coveredFrom;  // a depth, or beyond any

    std::vector<uint32_t> indices;
    std::vector<uint32_t> spare;  // what LeaveOut fills, kept from frame to frame
    size_t opaqueCount = 0;
    std::vector<DrawList::Batch> batches;
};

template <class Kept>
void Occlusion::LeaveOut(const Kept& kept) {
    const std::vector<DrawList::Vertex>& vertices = Vertices();
    const auto shown = [&](const uint32_t* order) {
        const float2 a = vertices[order[0]].position, b = vertices[order[1]].position, c = vertices[order[2]].position;
        return !kept(Rect{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    };
    std::vector<uint32_t>& left = spare;
    left.clear();
    const uint32_t* const all = indices.data();
    for (size_t i = 0; i < opaqueCount; i += 3) {
        if (shown(all + i)) left.insert(left.end(), all + i, all + i + 3);
    }
    const size_t opaqueLeft = left.size();
    for (DrawList::Batch& batch : batches) {
        const uint32_t first = uint32_t(left.size() - opaqueLeft);
        for (size_t i = opaqueCount + batch.firstIndex; i < opaqueCount + batch.firstIndex + batch.indexCount; i += 3) {
            if (shown(all + i)) left.insert(left.end(), all + i, all + i + 3);
        }
        batch = {batch.texture, first, uint32_t(left.size() - opaqueLeft) - first};
    }
    std::swap(indices, left);
    opaqueCount = opaqueLeft;
}

template <class Visit>
void Occlusion::InOrder(const Visit& visit) const {
    const std::vector<DrawList::Vertex>& vertices = Vertices();
    size_t opaque = opaqueCount;  // they are nearest first, so they are taken from the end
    for (const DrawList::Batch& batch : batches) {
        for (size_t blended = opaqueCount + batch.firstIndex;
             blended < opaqueCount + batch.firstIndex + batch.indexCount; blended += 3) {
            const float depth = vertices[indices[blended]].depth;
            for (; opaque > 0 && vertices[indices[opaque - 3]].depth > depth; opaque -= 3) visit(opaque - 3, nullptr);
            visit(blended, &batch);
        }
    }
    for (; opaque > 0; opaque -= 3) visit(opaque - 3, nullptr);
}
