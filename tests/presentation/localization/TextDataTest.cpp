/*
 * Holds the text table of each language to the English one: the same keys in the same order, the
 * same placeholders, and a glyph for every character. The tuning data names the tables, and each
 * text is read back through Localizer after a change of language. A second test scans the French
 * table itself for ordinary spaces beside punctuation.
 */
#include <algorithm>
#include <set>

#include "platform/render/TextLayout.h"
#include "presentation/localization/LocalizedStrings.h"
#include "presentation/localization/Localizer.h"
#include "support/EngineTest.h"

namespace {

using TextDataTest = EngineTest;

// Collects what a translation must carry over from the English. A multiset compares counts but not
// order, so "{0} of {1}, {0}" matches "{1}: {0} {0}" but not "{0} of {1}".
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') found.insert(text.substr(at, text.find('}', at) - at + 1));
        if (text.compare(at, 8, "hh:mm:ss") == 0) found.insert("hh:mm:ss");
    }
    return found;
}

std::vector<std::string> KeysOf(const DataValue& table) {
    std::vector<std::string> keys;
    for (const auto& member : table.Members()) keys.push_back(member.first);
    return keys;
}

TEST_F(TextDataTest, EveryLanguageHasEveryKeyWithItsPlaceholdersAndGlyphs) {
    const DataValue english = Assets::Read("text/en");
    const std::vector<std::string> keys = KeysOf(english);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    LocalizedStrings strings(english);
    for (const LocalizedStrings::StringPack& pack : strings.packs) {
        // A key that a pack names must exist in English; the comparison of key lists below extends
        // that to the other languages.
        for (const std::string_view key : pack.Keys()) EXPECT_TRUE(english[key].Exists()) << key;
    }

    const std::vector<DataValue> resources = Assets::Read("tuning/Localization/Localizer")["resources"].Items();
    ASSERT_EQ(resources.size(), 8u);
    for (const DataValue& resource : resources) {
        SCOPED_TRACE(resource["strings"].Text());
        // Comparing whole lists finds a key too few, too many or out of order.
        ASSERT_EQ(KeysOf(Assets::Read(resource["strings"].Text())), keys);
        // GetString takes no language, so the change must come before the lookups.
        Localizer::Instance().ChangeLanguage(Localizer::LanguageNamed(resource["language"].Text()).value());

        for (const auto& [key, original] : english.Members()) {
            const std::string& text = Localizer::GetString(key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(text.find('_'), text.npos) << key << ": popups split their texts at underscores";
            EXPECT_EQ(Placeholders(text), Placeholders(original.Text())) << key;

            TextLayout layout;
            layout.SetText(text);
            EXPECT_EQ(layout.MissingGlyphs(), 0) << key;
        }
    }
}

// French sets a space before these marks and inside its quotes. A no-break one keeps the mark with its word wherever
// the text goes, the shared text that other programs wrap included; the texts use U+00A0 throughout.
TEST_F(TextDataTest, FrenchSpacesBesideMarksDoNotBreak) {
    constexpr std::string_view MARKS_AFTER_A_SPACE[] = {"!", "?", ":", ";", "%", "»"};
    const DataValue french = Assets::Read("text/fr");
    for (const auto& [key, value] : french.Members()) {
        const std::string_view text = value.Text();
        // U+00A0 is the two bytes C2 A0 in UTF-8, so a search for the ordinary space passes over
        // it.
        for (size_t at = text.find(' '); at != text.npos; at = text.find(' ', at + 1)) {
            // A space at the very end makes at + 1 equal to the size, which substr accepts and
            // answers with an empty view.
            const std::string_view after = text.substr(at + 1);
            for (const std::string_view mark : MARKS_AFTER_A_SPACE) {
                EXPECT_FALSE(after.starts_with(mark)) << key << ": an ordinary space before " << mark;
            }
            EXPECT_FALSE(text.substr(0, at).ends_with("«")) << key << ": an ordinary space after «";
        }
    }
}

}  // namespace
