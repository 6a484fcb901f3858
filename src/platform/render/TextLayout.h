#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Typeface.h"

struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    static constexpr Color INK = Color::Hex(0x2b1d3f);

    // With the game's dark outline and drop shadow.
    static TextStyle Outlined(float size) { return {.size = size, .outline = 0.09f, .shadow = {0, -0.07f}}; }

    float size = 32;    // of the em
    float minSize = 0;  // above 0: the text shrinks, down to this size, until it fits the box
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool richText = true;  // <color=#rrggbb>, <color=#rrggbbaa>, <color=red> and </color>
    float lineSpacing = 1;
    Typeface typeface = Typeface::Default;
    float outline = 0;         // in ems, up to 0.14
    float2 shadow;             // the offset, in ems
    Color outlineColor = INK;  // also the shadow's

    bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text set in a box. Setters are cheap and the layout is computed only when it is drawn or asked about, after a
// change. It needs no GL context. A box without width or height sets no limit that way: the text is aligned on it as
// on a line.
class TextLayout {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    const Rect& Box() const { return box; }
    void SetBox(const Rect& value);

    // What the text would take at its full size: its longest line unwrapped, and its height when wrapped to the box.
    float2 PreferredSize() const;

    // As it is drawn, after any wrapping and shrinking.
    Rect Bounds() const;
    float FittedSize() const;
    int LineCount() const;
    bool Overflows() const;
    int MissingGlyphs() const;
    std::string PlainText() const;  // without its tags
    // Each line as wrapped, without its tags. A space that a line broke at stays at its end.
    std::vector<std::string> LineTexts() const;

    // The caret before the character at a byte offset, as a rectangle without width, and the offset nearest a point.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(float2 point) const;

    // The paint's tint is the colour of the letters outside <color> tags; its alpha fades everything.
    void Draw(DrawList& list, const Affine& toWorld, const Paint& paint) const;

private:
    // Measured in ems.
    struct Letter {
        char32_t code;
        uint32_t offset;
        Glyph* glyph;  // none for a control character
        float advance;
        bool breakBefore;
        std::optional<Color> color;
        float x;  // from the start of its line
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    void Shape() const;
    void Arrange() const;
    void Shrink() const;
    bool BreakLines(float maxWidth) const;
    bool FitsAt(float size) const;
    float WrapWidth(float size) const;
    float2 Extent() const;
    float2 LineOrigin(size_t line) const;
    // How the field's distances become coverage for letters fattened by `grow` ems, where a texel spans so many pixels.
    struct Contour {
        float2 edge;    // for the shader: coverage = distance * edge.x + edge.y
        float inset;    // in texels: what the quad can leave off each glyph's field
        float lowest;   // the distance from which the coverage is above 0
        float highest;  // and from which it is 1
    };
    static Contour ContourFor(float grow, float pixelsPerTexel);
    float PixelsPerTexel(const DrawList& list, const Affine& toWorld) const;
    bool OutlineHidesLetters(const DrawList& list, const Affine& toWorld, const Paint& paint, const Paint& ink,
                             float outline) const;
    void DrawLetters(DrawList& list, const Affine& toWorld, const Paint& paint, float grow, bool useTags) const;

    std::string text;
    TextStyle style;
    Rect box;

    mutable std::vector<Letter> letters;
    mutable std::vector<Line> lines;
    mutable Typeface shapedWith = Typeface::Default;  // Default: not shaped
    mutable bool arranged = false;
    mutable bool overflows = false;
    mutable float fittedSize = 0;
    mutable float2 preferredSize;
    mutable float2 drawnSize;
};
