/*
 * Draws a sprite, or a white one when none is set, into its object's rectangle, whole or filled in
 * part. Draw returns early when nothing would show, then picks a fan of triangles for an
 * incomplete radial fill, slices for a sprite with borders, or else one stretched picture.
 * FilledPart gives the filled share in fractions from 0 to 1, and PartOf turns it into local
 * units.
 */
#include "platform/ui/Image.h"

#include "platform/reflection/TypeInfo.h"

namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Owner().SetSize(sprite->size);
}

void Image::Draw(DrawList& list) {
    if (color.a <= 0 || (fill != Fill::None && fillAmount == 0) || !list.Shows(Owner().WorldRect())) return;
    const Sprite& picture = sprite ? *sprite : Sprite::White();
    const Rect frame = Frame();
    // A full radial fill goes on to the paths below, where FilledPart returns the whole rectangle
    // for it.
    if (fill == Fill::Radial && fillAmount < 1) return DrawSector(list, picture, frame);
    if (Sliced()) return DrawSliced(list, frame);

    const Rect part = FilledPart(float2(fillAmount));
    list.AddStretched(picture, PartOf(frame, part), Owner().ToWorld(), PaintWith(color), part);
}

// A bar too short for its two ends shows only the start of them. Squeezed, they would be a hairline at its very edge.
void Image::DrawSliced(DrawList& list, const Rect& frame) const {
    const float scale = borderScale * UnitsPerPixel();
    const Sprite::Border& border = sprite->border;
    const float2 ends = float2(border.left + border.right, border.top + border.bottom) * scale;
    // With ends of 40 in a frame 200 wide, a fill of 0.1 is laid out at 0.2, the width of both
    // ends, while the last argument still covers 0.1. From 0.2 up the two agree. The lower bound
    // on the size avoids a division by zero.
    const float2 drawn = glm::clamp(ends / glm::max(frame.Size(), 0.001f), fillAmount, 1.0f);
    list.AddSliced(*sprite, PartOf(frame, FilledPart(drawn)), Owner().ToWorld(), PaintWith(color), scale,
                   PartOf(frame, FilledPart(float2(fillAmount))));
}

Rect Image::Frame() const {
    const Rect rect = Owner().LocalRect();
    if (!preserveAspect || !sprite) return rect;
    const float2 scale = rect.Size() / sprite->size;
    // The smaller scale makes the whole sprite fit: 50 by 50 in a frame of 200 by 100 has scales 4
    // and 2 and is drawn at 100 by 100, centred.
    return Rect::Around(rect.Center(), sprite->size * std::min(scale.x, scale.y));
}

Rect Image::FilledPart(float2 amount) const {
    Rect part{{0, 0}, {1, 1}};
    if (fill == Fill::FromLeft) part.max.x = amount.x;
    if (fill == Fill::FromRight) part.min.x = 1 - amount.x;
    if (fill == Fill::FromBottom) part.max.y = amount.y;
    if (fill == Fill::FromTop) part.min.y = 1 - amount.y;
    return part;
}

bool Image::Sliced() const {
    // DrawSliced dereferences the sprite unchecked and relies on this test.
    if (!sprite || preserveAspect) return false;
    const Sprite::Border& border = sprite->border;
    return border.left + border.top + border.right + border.bottom > 0;
}

// A fan from the centre to the rim, with a spoke at every eighth of a turn so that no corner is cut.
void Image::DrawSector(DrawList& list, const Sprite& picture, const Rect& frame) const {
    constexpr int EIGHTHS = 8;
    const auto vertexAt = [&frame](float2 uv) { return MeshVertex{frame.min + frame.Size() * uv, uv, Color()}; };
    const auto rimAt = [&](float turns) {
        const float2 spoke{std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
        // Dividing by the longer component pushes the spoke from the circle out to the square.
        // Turn 0 gives (0.5, 1), the middle of the top edge, and an eighth gives the corner (1,
        // 1).
        return vertexAt(0.5f + 0.5f * spoke / std::max(std::abs(spoke.x), std::abs(spoke.y)));
    };

    std::array<MeshVertex, 3 * EIGHTHS> fan;
    size_t count = 0;
    // A fill of 0.3 covers 2.4 eighths and gives three triangles, the last cut off at 0.3. Draw
    // only comes here below 1, so the eight triangles of the array suffice.
    for (int eighth = 0; float(eighth) < fillAmount * EIGHTHS; ++eighth) {
        fan[count++] = vertexAt(float2(0.5f));
        fan[count++] = rimAt(float(eighth) / EIGHTHS);
        fan[count++] = rimAt(std::min(float(eighth + 1) / EIGHTHS, fillAmount));
    }
    list.AddTriangles(picture, {fan.data(), count}, {}, Owner().ToWorld(), PaintWith(color));
}

const TypeInfo& Image::Type() {
    static const TypeInfo type(typeid(Image),
                               {MemberInfo::Field("sprite", &Image::sprite),
                                MemberInfo::Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)});
    return type;
}
