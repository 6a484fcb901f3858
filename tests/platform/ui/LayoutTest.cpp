/*
 * Checks sizes and positions after layout, and which texts the survey reports. Expected values are
 * worked out by hand from paddings, gaps and screen ratios. Changes to the camera or to a layout's
 * children take effect when a frame runs, so the tests run one before they measure.
 */
#include "platform/render/WorldText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFitter.h"
#include "platform/ui/UiSurvey.h"
#include "support/UiTest.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACanvasFillsItsCameraAndMatchesTheWidthOrTheHeight) {
    options.screenSize = {600, 800};
    Restart();
    camera = Spawn<Camera>();
    canvas = Spawn<Canvas>(camera);
    // Matching the width keeps 720 units across, so the height is 720 * 800 / 600 = 960. Matching
    // the height keeps 1280 units, so the width is 1280 * 600 / 800 = 960.
    EXPECT_NEAR(canvas->Owner().Size().y, 960, 0.01);
    canvas->SetMatch(1);
    EXPECT_NEAR(canvas->Owner().Size().x, 960, 0.01);

    camera->orthographicSize = 8;
    camera->Owner().SetPosition({3, 4, -10});
    RunFrames(1);
    // The camera sees 8 up and down and 8 * 600 / 800 = 6 to each side, so around (3, 4) the
    // canvas runs from (-3, -4) to (9, 12).
    EXPECT_LT(glm::distance(canvas->Owner().WorldRect().min, float2(-3, -4)), 1e-4);
    EXPECT_LT(glm::distance(canvas->Owner().WorldRect().max, float2(9, 12)), 1e-4);
}

TEST_F(LayoutTest, NestedLayoutsSettleWithinOneFrame) {
    Object& column = Box({}, {300, 0});
    VerticalLayout& lines = column.Add<VerticalLayout>(10.0f);
    lines.padding = {20, 5, 20, 15};
    lines.stretch = lines.fit = true;

    Object& row = Box({}, {0, 50}, &column);
    row.Add<HorizontalLayout>(8.0f);
    const Object& left = Box({}, {40, 40}, &row);
    Box({}, {500, 40}, &row).SetActive(false);
    const Object& right = Box({}, {60, 40}, &row);

    Object& paragraph = Box({}, {}, &column);
    const Text& text = paragraph.Add<Text>("Words enough to run over several lines", TextStyle{.wrap = true});
    paragraph.Add<TextFitter>(Axis::Vertical);

    RunFrames(1);
    // The inactive box of 500 takes no room: 40 + 8 + 60 = 108 is centred, so the boxes start at
    // -54 and 14 and have their middles at -34 and 24.
    EXPECT_EQ(left.LocalPosition(), float3(-34, 0, 0));
    EXPECT_EQ(right.LocalPosition(), float3(24, 0, 0));
    // The wrapped text needs this width, 300 less 20 on both sides, before its height is known.
    // The column's height, and with it the row's position, depends on that height in turn.
    EXPECT_EQ(paragraph.Size().x, 260);
    EXPECT_GT(text.GetLayout().LineCount(), 1);
    EXPECT_NEAR(column.Size().y, 5 + 50 + 10 + text.PreferredHeight() + 15, 0.01);
    EXPECT_NEAR(row.LocalPosition().y, column.Size().y / 2 - 5 - 25, 0.01);
}

TEST_F(LayoutTest, TheSurveyListsOnlyTheTextsThatShow) {
    Box({0, 200}, {300, 60}).Add<Text>("<color=red>Fits</color>");
    Box({}, {40, 60}).Add<Text>("Far too long");
    Box({0, 900}, {300, 60}).Add<Text>("Off the screen");
    Object& faded = Box({}, {300, 60});
    faded.Add<Text>("Faded");
    faded.Add<CanvasGroup>().alpha = 0;
    Spawn<WorldText>(TextStyle(), "World").Owner().SetPosition({0, 2.5f, 0});

    const std::vector<UiSurvey::TextInfo> texts = UiSurvey::Texts();
    // The text at y 900 and the one with zero alpha are left out. An overflowing text still
    // counts, markup is stripped, and the world text comes after those of the canvas.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Fits");
    EXPECT_LT(glm::distance(texts[0].rect.Center(), OnScreen({0, 200})), 0.5);
    EXPECT_FALSE(texts[0].overflows);
    EXPECT_TRUE(texts[1].overflows);
    EXPECT_LT(glm::distance(texts[2].rect.Center(), float2(180, 480)), 0.5);
}
