/*
 * Checks a label that follows the current language with its words, font and style changes. The
 * scene's own look is the base for each language, so one language's changes do not leak into the
 * next.
 */
#include "platform/ui/Text.h"
#include "presentation/localization/LocalizedText.h"
#include "support/EngineTest.h"

namespace {

using Language = Localizer::Language;
using Type = LocalizedText::Type;
using LocalizedTextTest = EngineTest;

TEST_F(LocalizedTextTest, TakesALanguagesWordsFontAndStylesAndReturnsToTheScenesLook) {
    Object& label = Scene::Create("Label");
    // Kept inactive until key, font and modifiers are set, so that its first activation finds them
    // all.
    label.SetActive(false);
    label.SetAnchoredPosition({10, 20});
    const Text& text = label.Add<Text>("", TextStyle{.size = 30});
    LocalizedText& localized = label.Add<LocalizedText>("BT.YES");
    localized.fontKey = "FONT_1";
    localized.modifiers = {
        {Language::Japanese, {{Type::OffsetY, 4}, {Type::FontSize, 24.9f}, {Type::LineSpacing, 2}}},
        {Language::English, {{Type::LineSpacing, 1.5f}}},
    };
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Yes");

    Localizer::Instance().ChangeLanguage(Language::Japanese);
    EXPECT_EQ(text.GetText(), "はい");
    // The size of 24.9 is cut to 24, not rounded.
    EXPECT_EQ(text.Style(), (TextStyle{.size = 24, .lineSpacing = 2, .typeface = Typeface::Japanese}));
    // The offset of 4 is added to the scene's 20.
    EXPECT_EQ(label.AnchoredPosition(), float2(10, 24));

    label.SetActive(false);
    Localizer::Instance().ChangeLanguage(Language::English);
    // An inactive label misses the change and catches up when it is activated.
    EXPECT_EQ(text.GetText(), "はい");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "Yes");
    // The size returns to the scene's 30, as English has a modifier for line spacing alone.
    EXPECT_EQ(text.Style(), (TextStyle{.size = 30, .lineSpacing = 1.5f}));
    EXPECT_EQ(label.AnchoredPosition(), float2(10, 20));
}

TEST_F(LocalizedTextTest, ReportsItsTextEvenWithNothingToShowItOn) {
    LocalizedText& localized = Spawn<LocalizedText>();
    localized.key = "BT.YES";
    std::vector<std::string> heard;
    localized.onLocalized += [&](LocalizedText&, std::string_view, std::string_view text) { heard.emplace_back(text); };

    RunFrames(2);
    Localizer::Instance().ChangeLanguage(Language::German);
    // The first text is reported once over the two frames, then once more for the change.
    EXPECT_THAT(heard, testing::ElementsAre("Yes", "Ja"));
}

}  // namespace
