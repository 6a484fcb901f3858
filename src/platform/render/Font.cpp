/*
 * Opens a font face with FreeType and turns its glyphs into signed distance fields. GlyphFor looks
 * a character up once and keeps its index and advance; Rasterize loads that index, renders it to a
 * grey bitmap and walks the same outline for distances, with the bitmap's coverage deciding the
 * sign. The face has a single glyph slot that every load overwrites, so one Font must not
 * rasterize on two threads at once.
 */
#include "platform/render/Font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "platform/objects/FatalError.h"

namespace {

constexpr int SPREAD = DistanceField::SPREAD;

// Finds the squared distance from each texel's centre to an outline, which it walks as short straight pieces. A piece
// visits only the texels within the spread of it.
class OutlineDistances {
public:
    // Shifting the origin by half a texel puts the centre of texel (x, y) at exactly (x, y) in the
    // walk's coordinates. The squares start at 64, the spread squared, so no distance exceeds 8.
    OutlineDistances(FT_Outline& outline, const DistanceField& field)
        : origin(float2(field.origin) + 0.5f), size(field.size), squares(field.texels.size(), SPREAD * SPREAD) {
        const FT_Outline_Funcs steps{.move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    float At(int x, int y) const { return std::sqrt(squares[size_t(y * size.x + x)]); }

private:
    static OutlineDistances& Of(void* self) { return *static_cast<OutlineDistances*>(self); }

    static int Move(const FT_Vector* to, void* self) {
        Of(self).pen = Of(self).Point(to);
        // Zero tells FreeType to go on; any other value would end the walk.
        return 0;
    }

    static int Line(const FT_Vector* to, void* self) {
        Of(self).LineTo(Of(self).Point(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        OutlineDistances& walk = Of(self);
        const float2 middle = walk.Point(control);
        const float2 end = walk.Point(to);
        // A quadratic curve equals the cubic whose inner control points lie two thirds of the way
        // from either end to the middle one.
        walk.CurveTo(Lerp(walk.pen, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        OutlineDistances& walk = Of(self);
        walk.CurveTo(walk.Point(first), walk.Point(second), walk.Point(to));
        return 0;
    }

    // FreeType gives scaled outlines in 64ths of a pixel: 640 is 10 texels.
    float2 Point(const FT_Vector* point) const { return float2(point->x, point->y) / 64.0f - origin; }

    void CurveTo(float2 b, float2 c, float2 d) {
        const float2 a = pen;
        // The larger second difference of the control points. The error is at most 0.75 * bend /
        // pieces², so a bend of 3 takes 7 pieces and strays less than 0.05.
        const float bend = std::max(glm::length(a - b - b + c), glm::length(b - c - c + d));
        const int pieces = 1 + int(std::sqrt(bend * 12));  // strays at most a sixteenth of a texel
        for (int i = 1; i <= pieces; ++i) {
            const float t = float(i) / float(pieces);
            const float s = 1 - t;
            LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
        }
    }

    void LineTo(float2 end) {
        const float2 start = std::exchange(pen, end);
        const float2 along = end - start;
        // A piece without length would divide by zero below.
        if (along == float2()) return;
        const float2 projector = along / glm::dot(along, along);
        // A piece from x = 10.2 to 12.7 visits columns 2 to 20, as far as the field has them.
        const int2 low = glm::max(int2(glm::min(start, end)) - SPREAD, 0);
        const int2 high = glm::min(int2(glm::max(start, end)) + SPREAD, size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            float* const row = &squares[size_t(y * size.x)];
            const float dy = float(y) - start.y;
            for (int x = low.x; x <= high.x; ++x) {
                const float dx = float(x) - start.x;
                // The nearest point as a fraction of the piece; clamped, so that texels past an
                // end measure to that end.
                const float t = Clamp01(dx * projector.x + dy * projector.y);
                const float awayX = dx - along.x * t;
                const float awayY = dy - along.y * t;
                row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
            }
        }
    }

    float2 origin;
    int2 size;
    std::vector<float> squares;
    float2 pen;
};

// Coverage tells inside from outside. On the edge it also gives the distance, which unlike the outline's is not fooled
// by strokes that overlap.
float SignedDistance(uint8_t coverage, float distance) {
    // Empty and full texels keep at least half a texel from the edge, even where an overlapping
    // stroke's outline passes close by.
    if (coverage == 0) return -std::max(distance, 0.5f);
    if (coverage == 255) return std::max(distance, 0.5f);
    // Coverage 128 gives about 0.002, used as it is. Coverage 230 gives about 0.4, so the
    // outline's distance replaces it if larger.
    const float byCoverage = float(coverage) / 255 - 0.5f;
    return std::abs(byCoverage) > 0.3f ? std::copysign(std::max(distance, std::abs(byCoverage)), byCoverage)
                                       : byCoverage;
}

}  // namespace

Font::Font(const Source& source) {
    if (FT_Init_FreeType(&library) || FT_New_Face(library, source.file.c_str(), source.index, &face) ||
        FT_Set_Pixel_Sizes(face, 0, DistanceField::TEXELS_PER_EM)) {
        // The destructor does not run when a constructor throws. Releasing the library also frees
        // a face opened from it.
        FT_Done_FreeType(library);
        throw FatalError(source.file.string() + ": cannot be read as a font");
    }
}

Font::~Font() {
    FT_Done_FreeType(library);
}

Glyph& Font::GlyphFor(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 1024 at 2048 units to the em is 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        glyph = {.font = this, .index = index, .advance = float(advance) / float(face->units_per_EM)};
    }
    return glyph;
}

DistanceField Font::Rasterize(const Glyph& glyph) const {
    FT_GlyphSlotRec& slot = *face->glyph;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || slot.outline.n_points == 0 ||
        FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL)) {
        return {};
    }

    const int2 inked(slot.bitmap.width, slot.bitmap.rows);
    // The bitmap's top is measured up from the pen, so taking off its rows gives the bottom. A
    // bitmap of 20 by 30 makes a field of 36 by 46.
    DistanceField field{.origin = int2(slot.bitmap_left, slot.bitmap_top - inked.y) - SPREAD,
                        .size = inked + 2 * SPREAD};
    field.texels.resize(size_t(field.size.x * field.size.y));
    const OutlineDistances distances(slot.outline, field);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const int column = x - SPREAD;
            // Bitmap rows run from the top, field rows from the bottom: with 30 rows, y = 8 reads
            // row 29.
            const int row = inked.y - 1 - (y - SPREAD);
            const bool inBitmap = column >= 0 && column < inked.x && row >= 0 && row < inked.y;
            const uint8_t coverage = inBitmap ? slot.bitmap.buffer[row * slot.bitmap.pitch + column] : 0;
            // The edge lies at 0.5; 4 texels inside give 0.75, stored as 191.
            const float value = 0.5f + SignedDistance(coverage, distances.At(x, y)) / (2 * SPREAD);
            field.texels[size_t(y * field.size.x + x)] = uint8_t(Clamp01(value) * 255 + 0.5f);
        }
    }
    return field;
}
