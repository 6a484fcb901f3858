/*
 * Checks how the localizer picks its language, announces changes and looks up strings and fonts.
 * Most tests replace the assets with small ones before InitInstance reads them. The last compares
 * the cannon names with the game's card data.
 */
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "platform/objects/FatalError.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/LocalizedResource.h"
#include "presentation/localization/Localizer.h"
#include "support/EngineTest.h"

namespace {

using Language = Localizer::Language;

class LocalizerTest : public EngineTest {
protected:
    // French lacks BT.GET and English has no FONT_2, so a lookup that strayed into the other
    // language would show.
    static void OfferEnglishAndFrench() {
        Assets::Substitute("tuning/Localization/Localizer", R"({"resources": [
            {"language": "English", "strings": "text/en"},
            {"language": "French", "strings": "text/fr", "fonts": {"FONT_2": "Japanese"}}]})");
        Assets::Substitute("text/en", R"({"BT.YES": "Yes", "BT.GET": "Get {X}"})");
        Assets::Substitute("text/fr", R"({"BT.YES": "Oui"})");
    }
};

TEST_F(LocalizerTest, StartsInTheChosenLanguageElseTheSystemsElseEnglish) {
    const struct {
        int stored;
        const char* system;
        // A stored 0 leaves the choice to the system. The stored 14 and 10 win over it, while 15
        // is not on offer and gives way to the system's French. German and the unknown "xx" end at
        // English.
        Language expected;
    } cases[] = {
        {0, "fr", Language::French},  {0, "de", Language::English},  {0, "xx", Language::English},
        {14, "en", Language::French}, {10, "fr", Language::English}, {15, "fr", Language::French},
    };
    for (const auto& [stored, system, expected] : cases) {
        options.language = system;
        // InitInstance keeps an instance that exists, so each case needs a fresh engine.
        Restart();
        Kestrom::Settings::SetCurrentLanguage(stored);
        OfferEnglishAndFrench();
        Localizer::InitInstance();
        EXPECT_EQ(Localizer::Instance().CurrentLanguage(), expected) << stored << " " << system;
    }
    EXPECT_TRUE(log.Has("Active Language French, Supported Languages  English French"));
}

TEST_F(LocalizerTest, AnnouncesEveryChangeAndNeverFallsBackToEnglish) {
    OfferEnglishAndFrench();
    std::vector<std::string> heard;
    // Added before InitInstance, so the first choice of language is heard too.
    EventDispatcher::Instance().AddListener(Localizer::ON_LANGUAGE_CHANGED,
                                            [&] { heard.push_back(Localizer::GetString("BT.YES")); });
    Localizer::InitInstance();
    Localizer& localizer = Localizer::Instance();
    EXPECT_EQ(Localizer::GetString("BT.GET", "3"), "Get 3");
    EXPECT_FALSE(Localizer::GetFont("FONT_2"));

    localizer.ChangeLanguage(Language::French);
    localizer.ChangeLanguage(Language::French);
    localizer.ChangeLanguage(Language::German);
    Localizer::InitInstance();

    // Choosing French twice is announced twice. The refused German and the second InitInstance are
    // silent.
    EXPECT_THAT(heard, testing::ElementsAre("Yes", "Oui", "Oui"));
    EXPECT_TRUE(log.Has("German is not supported"));
    EXPECT_TRUE(log.Has("Instance already existed"));
    EXPECT_EQ(Localizer::GetString("BT.GET"), "(Not localized)");
    // The English strings stay within reach through the default resource, though GetString does
    // not turn to them for a missing key.
    EXPECT_EQ(localizer.DefaultResource().GetString("BT.YES"), "Yes");
    EXPECT_EQ(Localizer::GetFont("FONT_2"), Typeface::Japanese);
}

TEST_F(LocalizerTest, RefusesAnAssetWithoutEnglish) {
    Assets::Substitute("tuning/Localization/Localizer", R"({"resources": [{"language": "French", "strings": "x"}]})");
    // English is the last resort when choosing a language, so an asset that offers only French is
    // fatal.
    EXPECT_THROW(Localizer::InitInstance(), FatalError);
}

TEST_F(LocalizerTest, TheLaterPackWins) {
    LocalizedStrings strings;
    strings.packs = {{.strings = {{"BT.OK", "first"}}}, {.strings = {{"BT.OK", "second"}}}};
    strings.Load();
    EXPECT_EQ(strings.GetString("BT.OK"), "second");
}

TEST_F(LocalizerTest, NamesEachCannonAsTheCardsDo) {
    for (const DataValue& card : Assets::Read("tuning/CardResource")["cardsData"].Items()) {
        // The key is built from the card's level, so renaming a cannon in the card data means
        // changing its string as well.
        EXPECT_EQ(Localizer::GetString(_Keys::CannonName(card["level"].Int())), card["name"].Text());
    }
}

}  // namespace
