/*
 * Turns a text into placed letters and draws them from the Sheet. The setters only mark the cached
 * layout as stale; Arrange renews it when a result is asked for, by way of Shape (text to
 * letters), BreakLines (letters to lines) and, if the text does not fit, Shrink. Letters and lines
 * are measured in ems, so another font size needs no new shaping, only new lines. The box's
 * position comes in last, in Bounds and LineOrigin.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

#include "platform/render/Fonts.h"
#include "platform/render/RichText.h"
#include "platform/render/Sheet.h"

namespace {

// In ems. Capitals and digits stand in the middle of their line.
constexpr float LINE_HEIGHT = 1.17f;
// This is 0.94 below the top of the line, so a capital 0.71 high has 0.23 above it and 0.23 below.
constexpr float BASELINE = LINE_HEIGHT / 2 + 0.355f;
constexpr float MAX_OUTLINE = 0.14f;
// Keeps rounding from wrapping or overflowing a text whose box was made to its own measure.
constexpr float TOLERANCE = 0.001f;

constexpr float NO_LIMIT = 1e30f;
// Each step halves the range: between 16 and 32 the result is within 16 / 256 = 0.0625 of the
// limit.
constexpr int SHRINK_STEPS = 8;

constexpr std::u32string_view NEVER_START_A_LINE =
    U",.!?:;%)]、。，．！？：；％）」』】》〉”’…・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_END_A_LINE = U"([（「『【《〈“‘";

bool IsSpace(char32_t code) {
    return code == ' ' || code == U'\u3000';
}

// Chinese and Japanese have no spaces; a line may end after almost any character.
bool IsIdeographic(char32_t code) {
    // Kana and full-width forms are included. Hangul syllables lie outside both ranges, so Korean
    // breaks at its spaces.
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xffef);
}

// The order of the tests matters. A space or closing mark is refused first, even after another
// space, so spaces stay at the end of the line they follow. After a hyphen, "well-known" may break
// but "-5" may not.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || NEVER_START_A_LINE.find(after) != std::u32string_view::npos) return false;
    if (IsSpace(before)) return true;
    if (before == '-') return after > '9';
    return (IsIdeographic(before) || IsIdeographic(after)) &&
           NEVER_END_A_LINE.find(before) == std::u32string_view::npos;
}

// 0 for left or top, a half for the middle, 1 for right or bottom.
template <class Align>
float Fraction(Align align) {
    // Relies on both enums listing their values in this order, from 0 to 2.
    return float(int(align)) / 2;
}

size_t EncodedLength(char lead) {
    const auto byte = uint8_t(lead);
    return byte < 0xc0 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
}

bool FitsIn(float2 size, float2 room) {
    return (room.x <= 0 || size.x <= room.x * (1 + TOLERANCE)) && (room.y <= 0 || size.y <= room.y * (1 + TOLERANCE));
}

}  // namespace

void TextLayout::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // Arrange finds that this differs from the resolved typeface, shapes again and then clears
    // `arranged` itself.
    shapedWith = Typeface::Default;
}

void TextLayout::SetStyle(const TextStyle& value) {
    if (style == value) return;
    style = value;
    shapedWith = Typeface::Default;
}

void TextLayout::SetBox(const Rect& value) {
    // Lines depend only on the size of the box, so moving it keeps the layout.
    if (value.Size() != box.Size()) arranged = false;
    box = value;
}

float2 TextLayout::PreferredSize() const {
    Arrange();
    return preferredSize;
}

Rect TextLayout::Bounds() const {
    Arrange();
    // With y up, the vertical fraction is turned round: at the top, a text 40 high in a box of 100
    // starts 60 above the box's lower edge.
    const float2 corner =
        box.min + (box.Size() - drawnSize) * float2(Fraction(style.align), 1 - Fraction(style.verticalAlign));
    return {corner, corner + drawnSize};
}

float TextLayout::FittedSize() const {
    Arrange();
    return fittedSize;
}

int TextLayout::LineCount() const {
    Arrange();
    return int(lines.size());
}

bool TextLayout::Overflows() const {
    Arrange();
    return overflows;
}

int TextLayout::MissingGlyphs() const {
    Arrange();
    // Index 0 is the glyph a font shows for characters it lacks. Control characters have no glyph
    // and are not counted.
    return int(std::ranges::count_if(letters, [](const Letter& l) { return l.glyph && l.glyph->index == 0; }));
}

std::string TextLayout::PlainText() const {
    std::string plain;
    RichText reader(text, style.richText);
    while (const auto character = reader.Next()) plain.append(text, character->offset, character->length);
    return plain;
}

std::vector<std::string> TextLayout::LineTexts() const {
    Arrange();
    std::vector<std::string> shown;
    for (const Line& line : lines) {
        std::string& written = shown.emplace_back();
        for (size_t i = line.begin; i < line.end; ++i) {
            // The bytes come from the text itself, so a tab is still a tab here although it is
            // laid out as a space.
            written.append(text, letters[i].offset, EncodedLength(text[letters[i].offset]));
        }
    }
    return shown;
}

Rect TextLayout::CaretAt(size_t offset) const {
    Arrange();
    // Offsets rise from letter to letter, which allows the search. An offset inside a tag goes to
    // the next letter shown.
    const size_t index = size_t(std::ranges::lower_bound(letters, offset, {}, &Letter::offset) - letters.begin());
    // The last line that begins at or before the letter. The first line begins at 0, so the
    // subtraction cannot go below zero. At a wrap the caret goes to the start of the new line.
    const size_t line = size_t(std::ranges::upper_bound(lines, index, {}, &Line::begin) - lines.begin()) - 1;
    const float x = index == lines[line].begin ? 0 : letters[index - 1].x + letters[index - 1].advance;
    const float2 top = LineOrigin(line) + float2(x, BASELINE) * fittedSize;
    return {top - float2(0, LINE_HEIGHT * fittedSize), top};
}

size_t TextLayout::OffsetAt(float2 point) const {
    const float linesDown = (Bounds().max.y - point.y) / (LINE_HEIGHT * style.lineSpacing * fittedSize);
    // Limited before the cast: a point above the text takes the first line, one below it the last.
    const size_t line = linesDown > 0 ? size_t(std::min(linesDown, float(lines.size() - 1))) : 0;
    const float x = (point.x - LineOrigin(line).x) / fittedSize;
    size_t index = lines[line].begin;
    while (index < lines[line].end && letters[index].x + letters[index].advance / 2 < x) ++index;
    return index < letters.size() ? letters[index].offset : text.size();
}

// Every outline goes under every letter, so that none cuts into its neighbour.
void TextLayout::Draw(DrawList& list, const Affine& toWorld, const Paint& paint) const {
    if (text.empty() || paint.tint.a <= 0) return;
    // Bounds also runs Arrange, and the methods called below read the letters, lines and fitted
    // size without doing so themselves.
    const Rect bounds = Bounds();
    if (!list.Shows(toWorld.Bounds({bounds.min - fittedSize / 2, bounds.max + fittedSize / 2}))) return;

    // The ink fades sooner than the letters, or it would darken them from behind.
    Paint ink = paint;
    // With opaque ink and letters faded to 0.5, the ink is at 0.25.
    ink.tint = style.outlineColor.WithAlpha(style.outlineColor.a * paint.tint.a * paint.tint.a);
    const float outline = std::clamp(style.outline, 0.0f, MAX_OUTLINE);
    if (style.shadow != float2()) {
        DrawLetters(list, toWorld * Affine{.origin = style.shadow * fittedSize}, ink, outline, false);
    }
    if (outline > 0) DrawLetters(list, toWorld, ink, outline, false);
    if (!OutlineHidesLetters(list, toWorld, paint, ink, outline)) DrawLetters(list, toWorld, paint, 0, true);
}

// Letters of their outline's own colour, opaque, lie where the outline is already whole: drawing them would change
// no pixel. A drop shadow made of a copy of the text is such a one.
bool TextLayout::OutlineHidesLetters(const DrawList& list, const Affine& toWorld, const Paint& paint, const Paint& ink,
                                     float outline) const {
    if (outline <= 0 || paint.additive || paint.tint != ink.tint || paint.tint.a < 1) return false;
    if (std::ranges::any_of(letters, [](const Letter& letter) { return letter.color.has_value(); })) return false;
    const float pixelsPerTexel = PixelsPerTexel(list, toWorld);
    // The outline must have reached full coverage at the distance where the letters' coverage
    // begins. At equal sharpness that takes contours at least 1 / sharpness apart, so small text,
    // whose soft edges overlap, is still drawn twice.
    return pixelsPerTexel > 0 && ContourFor(0, pixelsPerTexel).lowest >= ContourFor(outline, pixelsPerTexel).highest;
}

void TextLayout::Shape() const {
    Fonts& fonts = Fonts::Current();
    letters.clear();
    RichText reader(text, style.richText);
    while (const auto character = reader.Next()) {
        const char32_t code = character->code == '\t' ? U' ' : character->code;
        // Newlines and other control characters get no glyph and no advance, but stay in the list,
        // where BreakLines looks for the newlines.
        Glyph* const glyph = code < ' ' ? nullptr : &fonts.GlyphFor(code, style.typeface);
        letters.push_back({.code = code,
                           .offset = uint32_t(character->offset),
                           .glyph = glyph,
                           .advance = glyph ? glyph->advance : 0,
                           .breakBefore = style.wrap && !letters.empty() && MayBreakBetween(letters.back().code, code),
                           .color = character->color});
    }
}

void TextLayout::Arrange() const {
    // Resolved on each call, as the default typeface can change without any setter of this object
    // being called.
    if (const Typeface typeface = Fonts::Current().Resolve(style.typeface); typeface != shapedWith) {
        Shape();
        shapedWith = typeface;
        arranged = false;
    }
    if (std::exchange(arranged, true)) return;

    BreakLines(NO_LIMIT);
    preferredSize.x = Extent().x * style.size;
    // FitsAt leaves the lines as wrapped at this size, and the next Extent measures those. The
    // width above had to be read before, from the unwrapped lines.
    const bool fits = FitsAt(style.size);
    preferredSize.y = Extent().y * style.size;
    fittedSize = style.size;
    if (!fits && style.minSize > 0 && style.minSize < style.size) Shrink();
    drawnSize = Extent() * fittedSize;
    overflows = !letters.empty() && !FitsIn(drawnSize, box.Size());
}

void TextLayout::Shrink() const {
    // Bisects between a size known not to fit and the smallest one allowed. If nothing in between
    // fits, `fittedSize` stays at the minimum, and Arrange then finds whether that overflows.
    float tooLarge = style.size;
    fittedSize = style.minSize;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float size = (fittedSize + tooLarge) / 2;
        (FitsAt(size) ? fittedSize : tooLarge) = size;
    }
    // The last size tried may have been one that did not fit, so the lines are broken again for
    // the one chosen.
    BreakLines(WrapWidth(fittedSize));
}

// False when a word was longer than a line and had to be cut.
bool TextLayout::BreakLines(float maxWidth) const {
    bool wordsWhole = true;
    lines.clear();
    // Running up to and including the size gives an empty text one line, and another after a final
    // newline. So there is always a line, as Extent and CaretAt need.
    for (size_t next = 0; next <= letters.size();) {
        Line line{next, next, 0};
        std::optional<Line> upToBreak;
        bool full = false;
        for (float x = 0; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
            Letter& letter = letters[line.end];
            const bool first = line.end == line.begin;
            // Keeps the line as it was before this letter. With letters and spaces 0.5 wide and a
            // limit of 2, "ab cde" overflows at "d" and falls back to "ab ", of width 1.
            if (letter.breakBefore && !first) upToBreak = line;
            letter.x = x;
            x += letter.advance;
            // A space moves the pen but neither fills the line nor widens it, so spaces at the end
            // do not shift aligned text.
            if (IsSpace(letter.code)) continue;
            // The first letter is accepted however wide it is, or a narrow box would never get
            // past it.
            full = x > maxWidth && !first;
            if (full) break;
            line.width = x;
        }
        if (full && !upToBreak) wordsWhole = false;
        lines.push_back(full ? upToBreak.value_or(line) : line);
        // A full line is followed by the letter it stopped at; otherwise the newline is stepped
        // over.
        next = lines.back().end + (full ? 0 : 1);
    }
    return wordsWhole;
}

bool TextLayout::FitsAt(float size) const {
    return BreakLines(WrapWidth(size)) && FitsIn(Extent() * size, box.Size());
}

// In ems, like the advances: a box 320 wide holds 10 at size 32.
float TextLayout::WrapWidth(float size) const {
    return style.wrap && box.Width() > 0 ? box.Width() / size + TOLERANCE : NO_LIMIT;
}

float2 TextLayout::Extent() const {
    // Spacing counts only between lines: two lines at 1.5 are 1.17 * 2.5 = 2.925 high.
    return {std::ranges::max(lines, {}, &Line::width).width,
            LINE_HEIGHT * (1 + float(lines.size() - 1) * style.lineSpacing)};
}

// The pen at the start of a line, on its baseline.
float2 TextLayout::LineOrigin(size_t line) const {
    return {box.min.x + (box.Width() - lines[line].width * fittedSize) * Fraction(style.align),
            Bounds().max.y - (BASELINE + float(line) * LINE_HEIGHT * style.lineSpacing) * fittedSize};
}

// The edge is one pixel wide, but must reach nothing by the field's rim. The quad ends where it does.
TextLayout::Contour TextLayout::ContourFor(float grow, float pixelsPerTexel) {
    constexpr float EM = DistanceField::TEXELS_PER_EM;
    constexpr float RANGE = 2 * DistanceField::SPREAD;
    const float contour = 0.5f - grow * EM / RANGE;
    // Coverage is a half at the contour. At sharpness 4 and contour 0.5 the edge is {4, -1.5}: 0
    // at distance 0.375 and 1 at 0.625. The lower limit on sharpness keeps `lowest` from falling
    // below 0. The inset stays at half a texel or more, so that sampling does not blend in what
    // lies beyond the glyph's own place.
    const float sharpness = std::max(RANGE * pixelsPerTexel, 0.5f / contour);
    return {.edge = {sharpness, 0.5f - contour * sharpness},
            .inset = std::max((contour - 0.5f / sharpness) * RANGE - 0.5f, 0.5f),
            .lowest = contour - 0.5f / sharpness,
            .highest = contour + 0.5f / sharpness};
}

float TextLayout::PixelsPerTexel(const DrawList& list, const Affine& toWorld) const {
    const float texelSize = fittedSize / DistanceField::TEXELS_PER_EM;
    return texelSize * list.PixelsPerUnit() * (glm::length(toWorld.x) + glm::length(toWorld.y)) / 2;
}

// `grow` fattens the letters by so many ems.
void TextLayout::DrawLetters(DrawList& list, const Affine& toWorld, const Paint& paint, float grow,
                             bool useTags) const {
    constexpr float EM = DistanceField::TEXELS_PER_EM;
    const float texelSize = fittedSize / EM;
    const float pixelsPerTexel = PixelsPerTexel(list, toWorld);
    // Written this way round so that a NaN from the transform ends here too.
    if (!(pixelsPerTexel > 0)) return;
    const Contour contour = ContourFor(grow, pixelsPerTexel);

    Sheet& sheet = Sheet::Current();
    for (size_t line = 0; line < lines.size(); ++line) {
        // From here on one unit is a texel of the field, so glyph bounds serve as they are and
        // advances are multiplied by EM.
        const Affine lineToWorld = toWorld * Affine::Of(LineOrigin(line), 0, float2(texelSize));
        for (size_t i = lines[line].begin; i < lines[line].end; ++i) {
            const Letter& letter = letters[i];
            // Place also fails when the sheet is full. The letter can be left out then, since
            // Accommodate builds the frame again.
            if (!letter.glyph || !sheet.Place(*letter.glyph)) continue;
            const Glyph& glyph = *letter.glyph;
            const Rect quad{glyph.bounds.min + contour.inset, glyph.bounds.max - contour.inset};
            Paint own = paint;
            if (useTags && letter.color) own.tint = letter.color->WithAlpha(letter.color->a * paint.tint.a);
            // The same quad twice: first where the glyph lies on the sheet, then where the letter
            // stands on its line.
            list.AddField(quad.Moved(glyph.sheetPosition - glyph.bounds.min), contour.edge,
                          quad.Moved({letter.x * EM, 0}), lineToWorld, own);
        }
    }
}
