/*
 * Finds what changed between two frames by keeping one hash for each tile. Compare folds each
 * triangle, in order, into the tiles its bounding box reaches, then sets the hashes against those
 * of the last call. Tiles that differ are marked for Kept and merged into the rectangles of
 * Changed. When everything must be drawn again, no rectangles are made, so Everything has to be
 * asked first.
 */
#include "platform/render/Repaint.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/render/Occlusion.h"

namespace {

using Vertex = DrawList::Vertex;

constexpr uint64_t MULTIPLIER = 0x9e3779b97f4a7c15;

// Depends on the order of its calls, so the same triangles added in another order give a tile
// another hash.
uint64_t Mixed(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * MULTIPLIER;
    return hash ^ (hash >> 29);
}

// All that a corner draws but its depth: the bytes before it.
constexpr size_t DRAWN_BYTES = offsetof(Vertex, depth);
// HashOf reads whole words, and a remainder would be left out of the hash.
static_assert(DRAWN_BYTES % sizeof(uint64_t) == 0);

uint64_t HashOf(const Vertex& corner, uint64_t hash) {
    std::array<uint64_t, DRAWN_BYTES / sizeof(uint64_t)> words;
    std::memcpy(words.data(), &corner, DRAWN_BYTES);
    for (const uint64_t word : words) hash = Mixed(hash, word);
    return hash;
}

}  // namespace

void Repaint::Compare(const Occlusion& sorted, int2 targetSize, const Color& targetBackground, bool anew) {
    // Must come before the members below are overwritten, as it compares with the last call's
    // values.
    everything = anew || targetSize != size || targetBackground != background || drawn.empty();
    size = targetSize;
    background = targetBackground;
    // Rounds up: 100 pixels make 115 / 16 = 7 tiles, the last of them 4 pixels wide.
    grid = (size + TILE - 1) / TILE;
    hashes.assign(size_t(grid.x) * size_t(grid.y), 0);

    const std::vector<Vertex>& vertices = sorted.Vertices();
    const std::vector<uint32_t>& indices = sorted.Indices();
    const auto add = [&](size_t first, uint64_t kind) {
        const Vertex& a = vertices[indices[first]];
        const Vertex& b = vertices[indices[first + 1]];
        const Vertex& c = vertices[indices[first + 2]];
        const uint64_t hash = HashOf(c, HashOf(b, HashOf(a, kind)));
        // The bounding box may take in tiles that the triangle misses, which costs a needless
        // redraw but never leaves an old picture standing.
        const int2 low = glm::clamp(int2(glm::floor(glm::min(a.position, glm::min(b.position, c.position)))) / TILE,
                                    int2(0), grid - 1);
        const int2 high = glm::clamp(int2(glm::floor(glm::max(a.position, glm::max(b.position, c.position)))) / TILE,
                                     int2(0), grid - 1);
        for (int row = low.y; row <= high.y; ++row) {
            uint64_t* tiles = &hashes[size_t(row) * size_t(grid.x)];
            for (int column = low.x; column <= high.x; ++column) tiles[column] = Mixed(tiles[column], hash);
        }
    };

    sorted.InOrder([&](size_t first, const DrawList::Batch* batch) {
        // Adding 1 keeps a batch without a texture apart from no batch at all.
        add(first, batch ? reinterpret_cast<uintptr_t>(batch->texture) + 1 : 0);
    });

    changed.clear();
    changedTiles.assign(hashes.size(), true);
    if (!everything) {
        // An unchanged size means an unchanged grid, so both arrays number their tiles alike.
        for (size_t tile = 0; tile < hashes.size(); ++tile) changedTiles[tile] = hashes[tile] != drawn[tile];
        // Runs of changed tiles, row by row; a run just like one in the row below makes that one taller.
        open.clear();  // in `changed`, the rectangles that reach the row below
        for (int row = 0; row < grid.y; ++row) {
            reaching.clear();
            for (int column = 0; column < grid.x;) {
                if (!changedTiles[size_t(row) * size_t(grid.x) + size_t(column)]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < grid.x && changedTiles[size_t(row) * size_t(grid.x) + size_t(end)]) ++end;
                // Cut off at the target's edge, where the last tile may be partial.
                const Rect run{float2(column * TILE, row * TILE),
                               glm::min(float2(end * TILE, (row + 1) * TILE), float2(size))};
                const auto below = std::ranges::find_if(
                    open, [&](size_t i) { return changed[i].min.x == run.min.x && changed[i].max.x == run.max.x; });
                if (below != open.end()) {
                    // Columns 2 and 3 changed in rows 0 and 1 give one rectangle, from (32, 0) to
                    // (64, 32).
                    changed[*below].max.y = run.max.y;
                    reaching.push_back(*below);
                } else {
                    reaching.push_back(changed.size());
                    changed.push_back(run);
                }
                column = end;
            }
            // Only rectangles that reached this row can grow in the next.
            std::swap(open, reaching);
        }
    }
    // Makes this frame the one to compare with, and leaves the old storage for the next call to
    // refill.
    std::swap(drawn, hashes);
}

// Finds tiles as Compare does, so a rectangle whose edge lies at 32 also asks for the tile that
// starts there.
bool Repaint::Kept(const Rect& bounds) const {
    if (everything) return false;
    const int2 low = glm::clamp(int2(glm::floor(bounds.min)) / TILE, int2(0), grid - 1);
    const int2 high = glm::clamp(int2(glm::floor(bounds.max)) / TILE, int2(0), grid - 1);
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            if (changedTiles[size_t(row) * size_t(grid.x) + size_t(column)]) return false;
        }
    }
    return true;
}
