/*
 * Packs sprites and glyphs onto the sheet along a skyline that only rises until the next Clear.
 * Place and Add ask Reserve for room, note the position in the sprite or glyph, and queue the
 * copying in `pending`. A place counts as valid while its stored generation equals the sheet's, so
 * Clear drops all of them by counting up.
 */
#include "platform/render/Sheet.h"

#include <numeric>

#include "platform/objects/EngineState.h"
#include "platform/render/Atlas.h"

namespace {

constexpr int GROWTH = 512;
// GrowIfCrowded tests for equality, so steps of GROWTH from the first height must land on this
// exactly: 1024 + 14 * 512 = 8192.
constexpr int MAX_HEIGHT = 8192;

// With less than this many rows to spare, the sheet would soon have to start over again.
constexpr int SPARE_ROWS = 256;

int2 InCells(int2 texels) {
    return (texels + (Sheet::GRID - 1)) / Sheet::GRID;
}

}  // namespace

Sheet& Sheet::Current() {
    return EngineState<Sheet>();
}

// The padding comes along, so that filtering never reaches a neighbour.
bool Sheet::Place(const Sprite& sprite, int halvings) {
    Sprite::Copy& copy = sprite.sheetCopies[size_t(halvings)];
    if (copy.generation == generation) return true;
    const int2 from = glm::max(int2(sprite.uv.min.x, sprite.uv.max.y) - Atlas::PADDING, 0) / GRID * GRID;
    const int2 to = glm::min(InCells(int2(sprite.uv.max.x, sprite.uv.min.y) + Atlas::PADDING) * GRID,
                             Atlas::Current().Pages().at(size_t(sprite.page)).size);
    const std::optional<int2> position = Reserve((to - from) >> halvings);
    if (!position) return false;

    // With `from` at 40, one halving and a place at 100, the offset is 80, so a uv of 44 becomes
    // 22 + 80 = 102.
    copy = {generation, *position - (from >> halvings)};
    pending.art.push_back({*position, sprite.page, from, to - from, halvings});
    return true;
}

bool Sheet::Add(Glyph& glyph) {
    if (overflowed) return false;
    DistanceField field = glyph.font->Rasterize(glyph);
    const Rect bounds{field.origin, field.origin + field.size};
    if (!bounds.Empty()) {
        const std::optional<int2> position = Reserve(field.size);
        if (!position) return false;
        glyph.sheetPosition = *position;
        pending.letters.push_back({*position, std::move(field)});
    }
    // An empty glyph is marked too, though it has no place, or it would be rasterised again at
    // each draw.
    glyph.sheetGeneration = generation;
    glyph.bounds = bounds;
    return true;
}

// Takes the lowest stretch of the skyline that is wide enough.
std::optional<int2> Sheet::Reserve(int2 size) {
    const int2 cells = InCells(size);
    const int* const filled = skyline.data();
    int2 best{0, height};
    for (int left = 0; left + cells.x <= WIDTH / GRID; ++left) {
        // Starting one column further left would rest no higher, so this start can be skipped.
        if (left > 0 && filled[left] >= filled[left - 1]) continue;
        const int top = *std::max_element(filled + left, filled + left + cells.x);
        if (top < best.y) best = {left, top};
    }
    const int bottom = best.y + cells.y * GRID;
    if (bottom > height) {
        overflowed = true;
        return std::nullopt;
    }
    std::fill_n(skyline.begin() + best.x, cells.x, bottom);
    return int2(best.x * GRID, best.y);
}

bool Sheet::GrowIfCrowded() {
    const int usedRows = std::reduce(skyline.begin(), skyline.end()) / int(skyline.size());
    if (height == MAX_HEIGHT || (!overflowed && height - usedRows >= SPARE_ROWS)) return false;
    height += GROWTH;
    return true;
}

void Sheet::Clear() {
    ++generation;
    overflowed = false;
    pending = {};
    skyline.fill(0);
    // On an empty skyline this lands at the origin, where Sprite::White samples.
    Reserve(int2(WHITE_SIZE));
}
