/*
 * Checks that preferences survive a restart with their types, are written when something changed,
 * and outlive damaged files and failed writes. Values are set in memory, Save puts them into
 * preferences.json through Files, and the first access after a Restart reads them back. The tests
 * swap the file after Restart and before that access, so the order of the two must be kept.
 * Failures come from hooks on file steps or from odd things lying under the name of the damaged
 * copy.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/serialization/Utf8.h"
#include "support/EngineTest.h"

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, KeepTheirTypesAndAreWrittenOnlyWhenChanged) {
    Preferences::SetInt("count", -3);
    // A whole number must come back as a float, and 0.1f below must come back bit for bit.
    Preferences::SetFloat("volume", 2);
    Preferences::SetFloat("ratio", 0.1f);
    Preferences::SetString("name", "機器");
    Preferences::Save();
    // Set after the Save and so lost: a restart does not save what is pending.
    Preferences::SetInt("unsaved", 1);

    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "機器");
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    // Throws at every step, so a Save that gets through has not touched the disk. Setting "count"
    // to the value it has is no change.
    Files::SetHook([](Files::Step, const Files::Path&) { throw std::runtime_error("disk failure"); });
    Preferences::SetInt("count", -3);
    EXPECT_NO_THROW(Preferences::Save());
    Preferences::DeleteKey("count");
    EXPECT_THROW(Preferences::Save(), std::runtime_error);
    // The failed Save leaves the change pending, so the second one tries again instead of passing
    // quietly.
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
        // Inside a transaction this only prepares the file. The failure comes later, in Commit,
        // after Save has returned without an error.
        Preferences::Save();
        EXPECT_THROW(files.Commit(), std::system_error);
    }
    Files::SetHook({});
    // Nothing was set since, so this writes only if the failed set has marked the preferences as
    // unsaved again.
    Preferences::Save();

    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndWhatIsGoodInItIsKept) {
    // The first two cannot be used at all, so "count" falls back to 0. In the others the good
    // entry is kept: 4294967296 is 2 to the 32nd and fits no 32-bit int, and 1e39 is beyond the
    // largest float, about 3.4e38.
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
        // Writes without any Set before it, since the damage alone makes the file due for
        // rewriting, and the original text goes into the copy.
        Preferences::Save();
        EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), text);
        EXPECT_NE(Files::Read(folder / "preferences.json"), text);
    }
}

// However the copy of a damaged entry's file fails, every later save is written, with one warning about the copy.
TEST_F(PreferencesTest, ACopyThatCannotBeKeptNeverStopsTheSaves) {
    const Files::Path taken = folder / "preferences.json.damaged";
    // The hook outlives this call, so it captures the step and the name by value. Matching the
    // start of the name covers the numbered names as well.
    const auto refuse = [&](Files::Step refused, const std::string& name) {
        Files::SetHook([=](Files::Step step, const Files::Path& file) {
            if (step == refused && file.filename().string().starts_with(name))
                throw std::system_error(EACCES, std::generic_category(), "Cannot read " + file.string());
        });
    };
    const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
        {"a folder", "preferences.json.damaged.2", [&] { std::filesystem::create_directories(taken / "inside"); }},
        {"a pipe", "preferences.json.damaged.2", [&] { mkfifo(taken.c_str(), 0600); }},
        // As the system refuses anyone but root, for whom the hook refuses it.
        {"a file that may not be read", "preferences.json.damaged.2",
         [&] {
             std::ofstream(taken) << "theirs";
             refuse(Files::Step::Read, taken.filename());
         }},
        {"every name refuses the copy", nullptr, [&] { refuse(Files::Step::Write, taken.filename()); }},
    };
    for (const auto& [what, copy, put] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            // The log stays, as the running engine writes to it.
            if (file.path().filename() != "quorvant.log") std::filesystem::remove_all(file);
        }
        Files::Replace(folder / "preferences.json", R"({"count": 4, "odd": [1, 2]})");
        Restart();
        log.Clear();
        // Must come before the first Get, which reads the damaged file, and after the folder was
        // emptied.
        put();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
        Preferences::SetInt("count", 5);
        EXPECT_NO_THROW(Preferences::Save());
        Preferences::SetInt("count", 6);
        EXPECT_NO_THROW(Preferences::Save());

        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 6);
        if (copy) {
            EXPECT_EQ(Files::Read(folder / copy), R"({"count": 4, "odd": [1, 2]})");
            EXPECT_TRUE(log.Has(std::string("A copy of preferences.json is kept as ") + copy)) << log.Text();
        } else {
            // Two saves were made, yet the failed copy is reported once.
            EXPECT_EQ(log.Count("No copy of preferences.json is kept"), 1) << log.Text();
        }
        // The words are common to both messages, so this also rules out one of each kind.
        EXPECT_EQ(log.Count("copy of preferences.json"), 1) << log.Text();
    }
}

// The log file is read back as the user's tools would read it.
TEST_F(PreferencesTest, RawBytesOfADamagedFileReachTheLogAsTextWithOneWarning) {
    Files::Replace(folder / "preferences.json", "{\"count\": \xfd\xfe}");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    Preferences::SetInt("count", 8);
    Preferences::Save();
    // Shuts the engine down before its log is read back from the disk.
    engine.reset();

    std::ifstream file(folder / "quorvant.log", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(IsUtf8(text));
    EXPECT_THAT(text, testing::HasSubstr("\\xfd"));
    std::string levels;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The sample time stamp is 20 characters long with its space, so line[20] is the letter of
        // the level, such as W or E. Shorter lines are passed over.
        constexpr size_t LEVEL = std::string_view("2000-01-01 00:00:00 ").size();
        if (line.find("preferences.json") != std::string::npos && line.size() > LEVEL) levels += line[LEVEL];
    }
    EXPECT_EQ(std::ranges::count(levels, 'W'), 1) << text;
    EXPECT_EQ(std::ranges::count(levels, 'E'), 0) << text;
}

}  // namespace
