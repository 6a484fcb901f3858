#include "platform/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

using Vertex = DrawList::Vertex;

constexpr int CELL = Occlusion::CELL;
constexpr uint64_t WHOLE = ~uint64_t(0);
constexpr uint64_t EVERY_ROW = 0x0101010101010101;
constexpr float BEYOND = 2;  // farther than any depth

// A pixel counts as covered only where its centre lies this far inside, clear of any rounding of the rasteriser's.
constexpr float MARGIN = 1 / 64.0f;
// Smaller rectangles hardly ever finish covering a cell.
constexpr float LEAST_COVERING_AREA = CELL * CELL;

// The rectangle that a quad of the list fills, if it is one standing upright: its four corners follow each other.
std::optional<Rect> UprightRectangle(std::span<const Vertex, 4> corners) {
    const Rect bounds{glm::min(corners[0].position, corners[2].position),
                      glm::max(corners[0].position, corners[2].position)};
    const auto onCorner = [&](const Vertex& corner) {
        return (corner.position.x == bounds.min.x || corner.position.x == bounds.max.x) &&
               (corner.position.y == bounds.min.y || corner.position.y == bounds.max.y);
    };
    const std::array others{corners[0].position, corners[2].position, corners[3].position};
    const bool upright = std::ranges::all_of(corners, onCorner) && corners[3].position != corners[0].position &&
                         corners[3].position != corners[2].position &&
                         std::ranges::count(others, corners[1].position) == 0;
    return upright ? std::optional(bounds) : std::nullopt;
}

}  // namespace

void Occlusion::Sort(const DrawList& list) {
    sorted = &list;
    size = list.Size();
    grid = (size + CELL - 1) / CELL;
    masks.assign(size_t(grid.x) * size_t(grid.y), 0);
    coveredFrom.assign(masks.size(), BEYOND);

    // The cells along the top and right edges have pixels beyond the target, which count as covered.
    if (const int spare = grid.x * CELL - size.x; spare > 0) {
        const uint64_t columns = (0xffu << (CELL - spare)) & 0xffu;
        for (int row = 0; row < grid.y; ++row) masks[size_t(row + 1) * size_t(grid.x) - 1] |= columns * EVERY_ROW;
    }
    if (const int spare = grid.y * CELL - size.y; spare > 0) {
        const uint64_t rows = WHOLE << ((CELL - spare) * CELL);
        for (size_t cell = masks.size() - size_t(grid.x); cell < masks.size(); ++cell) masks[cell] |= rows;
    }

    const std::vector<Vertex>& vertices = list.Vertices();
    const auto triangleAt = [&](const uint32_t* order) {
        return Triangle{&vertices[order[0]], &vertices[order[1]], &vertices[order[2]]};
    };
    const std::vector<uint32_t>& opaque = list.OpaqueIndices();
    // Nearest first. A quad is the fan of two triangles over four corners that follow each other.
    for (size_t end = opaque.size(); end >= 6; end -= 3) {
        const uint32_t* second = &opaque[end - 3];
        const uint32_t* first = &opaque[end - 6];
        if (first[0] != second[0] || first[1] != first[0] + 1 || first[2] != second[1] || second[2] != first[0] + 3) {
            continue;
        }
        const auto rect = UprightRectangle(std::span<const Vertex, 4>(&vertices[first[0]], 4));
        if (rect && rect->Width() * rect->Height() >= LEAST_COVERING_AREA) Cover(*rect, vertices[first[0]].depth);
        end -= 3;
    }

    indices.clear();
    batches.clear();
    const auto keep = [&](const uint32_t* order) {
        if (!Hidden(triangleAt(order))) indices.insert(indices.end(), order, order + 3);
    };
    for (size_t end = opaque.size(); end >= 3; end -= 3) keep(&opaque[end - 3]);
    opaqueCount = indices.size();
    for (const DrawList::Batch& batch : list.Batches()) {
        const uint32_t first = uint32_t(indices.size() - opaqueCount);
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) keep(&list.Indices()[i]);
        batches.push_back({batch.texture, first, uint32_t(indices.size() - opaqueCount) - first});
    }
}

// The pixels whose centres lie inside, clear of the edges.
void Occlusion::Cover(const Rect& rect, float depth) {
    const int2 first = glm::max(int2(glm::ceil(rect.min + MARGIN - 0.5f)), int2(0));
    const int2 last = glm::min(int2(glm::floor(rect.max - MARGIN - 0.5f)), size - 1);
    if (glm::any(glm::greaterThan(first, last))) return;
    // The bits of a cell from one place in it to another, counted along its rows.
    const auto span = [](int from, int to) { return ((uint64_t(2) << to) - 1) & (WHOLE << from); };
    for (int row = first.y / CELL; row <= last.y / CELL; ++row) {
        const int low = std::max(first.y - row * CELL, 0), high = std::min(last.y - row * CELL, CELL - 1);
        const uint64_t rows = span(low * CELL, high * CELL + CELL - 1);
        for (int column = first.x / CELL; column <= last.x / CELL; ++column) {
            const int left = std::max(first.x - column * CELL, 0), right = std::min(last.x - column * CELL, CELL - 1);
            SetCovered(size_t(row) * size_t(grid.x) + size_t(column), span(left, right) * EVERY_ROW & rows, depth);
        }
    }
}

void Occlusion::SetCovered(size_t cell, uint64_t bits, float depth) {
    masks[cell] |= bits;
    if (masks[cell] == WHOLE && coveredFrom[cell] == BEYOND) coveredFrom[cell] = depth;
}

bool Occlusion::Hidden(const Triangle& triangle) const {
    const float2 a = triangle[0]->position, b = triangle[1]->position, c = triangle[2]->position;
    const int2 low = glm::clamp(int2(glm::floor(glm::min(a, glm::min(b, c)))) / CELL, int2(0), grid - 1);
    const int2 high = glm::clamp(int2(glm::floor(glm::max(a, glm::max(b, c)))) / CELL, int2(0), grid - 1);
    const float depth = triangle[0]->depth;
    for (int row = low.y; row <= high.y; ++row) {
        const float* covered = &coveredFrom[size_t(row) * size_t(grid.x)];
        for (int column = low.x; column <= high.x; ++column) {
            if (!(covered[column] < depth)) return false;
        }
    }
    return true;
}
