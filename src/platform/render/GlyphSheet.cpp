/*
 * Places glyphs in rows from left to right and queues their texels as patches for the texture.
 */
#include "platform/render/GlyphSheet.h"

#include "platform/objects/EngineState.h"

GlyphSheet& GlyphSheet::Current() {
    return EngineState<GlyphSheet>();
}

bool GlyphSheet::Add(Glyph& glyph) {
    if (overflowed) return false;
    DistanceField field = glyph.font->Rasterize(glyph);
    // A full row ends here: one 20 high that began at y = 0 puts the next at y = 20, its height
    // counted afresh.
    if (cursor.x + field.size.x > WIDTH) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    overflowed = cursor.y + field.size.y > HEIGHT;
    if (overflowed) return false;

    glyph.sheetGeneration = generation;
    glyph.bounds = {field.origin, field.origin + field.size};
    glyph.sheetPosition = cursor;
    rowHeight = std::max(rowHeight, field.size.y);
    cursor.x += field.size.x;
    if (!field.texels.empty()) patches.push_back({glyph.sheetPosition, std::move(field)});
    return true;
}
