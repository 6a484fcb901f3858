#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "support/EngineTest.h"

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, KeepTheirTypesAndAreWrittenOnlyWhenChanged) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 2);
    Preferences::SetFloat("ratio", 0.1f);
    Preferences::SetString("name", "機器");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "機器");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    Files::SetHook([](Files::Step, const Files::Path&) { throw std::runtime_error("disk failure"); });
    Preferences::SetInt("count", -3);
    EXPECT_NO_THROW(Preferences::Save());
    Preferences::DeleteKey("count");
    EXPECT_THROW(Preferences::Save(), std::runtime_error);
    EXPECT_THROW(Preferences::Save(), std::runtime_error);
}

TEST_F(PreferencesTest, AreWrittenAgainAfterASetThatCarriedThemFailed) {
    Files::SetHook([](Files::Step step, const Files::Path& file) {
        if (step == Files::Step::Write && file.filename() == Files::Transaction::RECORD_NAME) {
            throw std::system_error(ENOSPC, std::generic_category());
        }
    });
    {
        Files::Transaction files(folder.Path());
        Preferences::SetInt("count", 5);
        Preferences::Save();
        EXPECT_THROW(files.Commit(), std::system_error);
    }
    Files::SetHook({});
    Preferences::Save();

    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatIsGoodInItIsKept) {
    const std::pair<const char*, int> cases[] = {{R"({"count": 4)", 0},
                                                 {"[4]", 0},
                                                 {R"({"count": 4, "list": [], "huge": 4294967296})", 4},
                                                 {R"({"count": 4, "volume": 1e39, "tiny": -1e39})", 4}};
    for (const auto& [text, count] : cases) {
        Restart();
        Files::Remove(folder / "preferences.json.damaged");
        Files::Replace(folder / "preferences.json", text);
        EXPECT_EQ(Preferences::GetInt("count"), count);
        EXPECT_EQ(Preferences::GetFloat("volume", 3), 3);
        Preferences::Save();
        EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), text);
        EXPECT_NE(Files::Read(folder / "preferences.json"), text);
    }
}

}  // namespace
