/*
 * Checks how text is wrapped, shrunk, parsed for colour tags, matched to fonts and finally drawn.
 * The first tests work on a bare TextLayout built by Set() and ask it for lines, carets and sizes,
 * with no label in the scene. The last two spawn a WorldText through AddLabel() and look at
 * captured frames or at the number of shapes in the built scene. Those depend on the camera and
 * screen that RenderTest sets up, with the label placed at the centre of the view.
 */
#include <fmt/ranges.h>

#include "platform/render/RenderTest.h"
#include "platform/render/WorldText.h"

namespace {

class TextLayoutTest : public RenderTest {
protected:
    static TextLayout Set(std::string_view text, const TextStyle& style, float2 box = {}) {
        TextLayout layout;
        layout.SetText(text);
        layout.SetStyle(style);
        layout.SetBox({{}, box});
        return layout;
    }

    // The text with a "|" wherever a new line starts.
    static std::string Lines(const TextLayout& layout) {
        std::string marked;
        for (size_t i = 0; i < layout.Text().size(); ++i) {
            const bool startsCharacter = (layout.Text()[i] & 0xc0) != 0x80;
            // Steps back to the first byte of the previous UTF-8 character, since continuation
            // bytes have the form 10xxxxxx. At offset 0 the character is compared with itself and
            // gets no mark.
            size_t before = i > 0 ? i - 1 : 0;
            while ((layout.Text()[before] & 0xc0) == 0x80) --before;
            if (startsCharacter && layout.CaretAt(i).min.y < layout.CaretAt(before).min.y) marked += '|';
            marked += layout.Text()[i];
        }
        return marked;
    }

    WorldText& AddLabel(const TextStyle& style, std::string_view text) {
        WorldText& label = Spawn<WorldText>(style, text);
        label.Owner().SetPosition({1, 1, 0});
        return label;
    }
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBetweenIdeographs) {
    // At size 10 a line of width 31 holds three ideographs. In the last case a break after three
    // would put "。" at the start of a line, so "だ" moves down with it and the first line keeps
    // two.
    const std::pair<const char*, const char*> cases[] = {
        {"one two six", "one |two |six"},
        {"a b\n\nc", "a b\n|\n|c"},
        {"000000000", "00000|0000"},
        {"один два", "один |два"},
        {"合并大炮打怪物", "合并大|炮打怪|物"},
        {"大砲だ。次「へ」", "大砲|だ。次|「へ」"},
    };
    for (const auto& [text, expected] : cases) {
        const TextLayout layout = Set(text, {.size = 10, .wrap = true}, {31, 0});
        EXPECT_EQ(Lines(layout), expected);
        // LineTexts() leaves out the line feeds, so "a b\n|\n|c" is compared as "a b||c".
        std::string listed = expected;
        std::erase(listed, '\n');
        EXPECT_EQ(fmt::format("{}", fmt::join(layout.LineTexts(), "|")), listed);
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanCutAWordAndOverflowsOnlyBelowItsSmallestSize) {
    const TextStyle style{.size = 40, .minSize = 10, .wrap = true};
    TextLayout layout = Set("Achievements", style, {150, 200});
    EXPECT_EQ(layout.LineCount(), 1);
    // The word is over 200 wide at size 40, so it is scaled down until it just fills the width of
    // 150. PreferredSize() still reports the width at full size.
    EXPECT_NEAR(layout.Bounds().Width(), 149.5f, 1);
    EXPECT_GT(layout.PreferredSize().x, 200);
    EXPECT_FALSE(layout.Overflows());

    // Too small a box even at size 10: the size stops at minSize and the text is reported as
    // overflowing.
    layout.SetBox({{}, {30, 15}});
    EXPECT_EQ(layout.FittedSize(), 10);
    EXPECT_TRUE(layout.Overflows());

    // A box of exactly the preferred size must not cause shrinking, for example through rounding.
    layout.SetText("1");
    layout.SetBox({{}, layout.PreferredSize()});
    EXPECT_EQ(layout.FittedSize(), 40);
}

TEST_F(TextLayoutTest, ReadsOnlyColourTagsAndSurvivesBrokenText) {
    EXPECT_EQ(Set("<color=#166424>On</color> <color=red>x", {}).PlainText(), "On x");
    // A closing tag with nothing open, an unknown colour and an unfinished tag all stay in the
    // text as written.
    EXPECT_EQ(Set("a<b </color><color=nope><color=", {}).PlainText(), "a<b </color><color=nope><color=");
    EXPECT_EQ(Set("<color=red>x</color>", {.richText = false}).PlainText(), "<color=red>x</color>");
    // A three-byte character cut off after two bytes, then a byte that never occurs in UTF-8.
    EXPECT_EQ(Set("\xe5\x90 \xff", {}).LineCount(), 1);
}

TEST_F(TextLayoutTest, OpensTheLargeFontOnlyWhenNeededAndCountsWhatNoFontHas) {
    EXPECT_EQ(Set("Größe Пушка\n×", {}).MissingGlyphs(), 0);
    // The log shows which fonts were opened: accented Latin, Cyrillic and "×" must not bring in a
    // CJK font.
    EXPECT_FALSE(log.Has("CJK"));
    SetDefaultTypeface(Typeface::Japanese);
    // U+10FFFD is a private-use code point, so it is the one glyph counted as missing.
    EXPECT_EQ(Set("大砲\U0010FFFD", {}).MissingGlyphs(), 1);
    EXPECT_TRUE(log.Has("CJKjp"));
    EXPECT_FALSE(log.Has("CJKsc"));
}

TEST_F(TextLayoutTest, FindsEveryCaretAgainFromItsPlace) {
    const TextLayout layout = Set("añ\nb ", {}, {200, 100});
    // Offsets are in bytes. "ñ" takes bytes 1 and 2, so 2 lies inside a character and is left out;
    // 6 is the end of the text.
    for (const size_t offset : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    EXPECT_EQ(Set("", {}).OffsetAt({5, 5}), 0u);
}

TEST_F(TextLayoutTest, DrawsColouredLettersWithASharpOutlineAtAnyZoom) {
    AddLabel({.size = 20, .outline = 0.1f, .outlineColor = BLUE}, "<color=red>I</color>");
    for (const float zoom : {2.0f, 12.0f}) {
        // A smaller orthographicSize magnifies: the outline is 0.1 × 20 = 2 art pixels wide, hence
        // about 4 screen pixels at zoom 2 and 24 at zoom 12.
        camera->orthographicSize = 1 / zoom;
        const Bitmap frame = Graphics::CaptureScene();
        EXPECT_THAT(frame.Pixel({100, 100}), LooksLike(RED));
        int outline = 0;
        int blurred = 0;
        // Walks right from the middle of the "I" through letter, outline and background. Two edges
        // are crossed, and each may blur one pixel.
        for (int x = 100; x < 200; ++x) {
            const auto is = [&](const Color& color) { return testing::Value(frame.Pixel({x, 100}), LooksLike(color)); };
            outline += is(BLUE);
            blurred += !is(RED) && !is(BLUE) && !is(BLACK);
        }
        EXPECT_NEAR(outline, 2 * zoom, 1.5);
        EXPECT_LE(blurred, 2);
    }
}

// Letters of their outline's colour, as a shadow made of a copy of the text is, lie inside the outline: only the
// outline is drawn, and the picture is that of drawing both.
TEST_F(TextLayoutTest, LeavesOutLettersThatTheirOutlineHides) {
    // One step of green away from the outline. LooksLike cannot tell the two apart, but the
    // renderer must, and so draws the letters too.
    constexpr Color NEARLY_BLUE{0, 1 / 255.0f, 1, 1};
    const struct {
        TextStyle style;
        std::string_view text;
        Color color;
        bool onlyOutline;
    } cases[] = {
        {{.size = 40, .outline = 0.1f, .outlineColor = BLUE}, "8a,", BLUE, true},
        {{.size = 40, .outline = 0.1f, .outlineColor = BLUE}, "8a,", NEARLY_BLUE, false},
        {{.size = 40, .outline = 0.1f, .outlineColor = BLUE}, "8a,", BLUE.WithAlpha(0.5f), false},
        {{.size = 40, .outline = 0.1f, .outlineColor = BLUE}, "8<color=red>a</color>,", BLUE, false},
        {{.size = 40, .outline = 0.002f, .outlineColor = BLUE}, "8a,", BLUE, false},
    };
    std::optional<Bitmap> bothDrawn;
    for (const auto& [style, text, color, onlyOutline] : cases) {
        WorldText& label = AddLabel(style, text);
        label.color = color;
        // A shape is a quad of two triangles, six indices. Three characters give 3 shapes for the
        // outline alone, or 6 with the letters.
        const size_t shapes = Graphics::BuildScene().Indices().size() / 6;
        EXPECT_EQ(shapes, onlyOutline ? 3 : 6) << text << " in " << color.a;
        // Just the first two cases pass this test. The first leaves its frame, drawn from the
        // outline alone, for the second, which draws letters and outline, to be compared with
        // pixel by pixel.
        if (text == cases[0].text && style == cases[0].style && color.a == 1) {
            const Bitmap frame = Graphics::CaptureScene();
            if (bothDrawn) {
                for (int y = 0; y < frame.Size().y; ++y) {
                    for (int x = 0; x < frame.Size().x; ++x) {
                        ASSERT_THAT(frame.Pixel({x, y}), LooksLike(bothDrawn->Pixel({x, y}))) << x << ", " << y;
                    }
                }
            }
            bothDrawn = frame;
        }
        // The next case counts the shapes of the whole scene, so this label must be gone at once.
        label.Owner().DestroyNow();
    }
}

}  // namespace
