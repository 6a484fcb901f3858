/*
 * Checks what the game keeps on disk: the data.dat store, the counters of data2.dat, and the
 * settings with their preferences. The usual path is to install a fixture or write through an API,
 * save, call Restart() so that the singletons load again, and compare. Much of it concerns bad
 * input: unreadable files are kept under a .damaged name, wrong entries read as absent, and bad
 * amounts leave balances alone. The fixture's posts counter shows which changes are announced as
 * events.
 */
#include <cfloat>
#include <csignal>

#include <sys/resource.h>

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Executor.h"
#include "platform/device/PluginBridge.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using Kestrom::Settings;

class StorageTest : public EngineTest {
protected:
    std::string Content(const char* name) const { return Files::Read(folder / name).value_or("(missing)"); }

    // The copy loses the fixture's folder, so "midgame/data.dat" becomes data.dat. Call this
    // before the first use of the store that loads the file.
    std::string Install(const std::filesystem::path& fixture) const {
        Files::Copy(Fixture(fixture), folder / fixture.filename());
        return Files::Read(Fixture(fixture)).value();
    }

    void CountPosts(std::string_view event) {
        EventDispatcher::Instance().AddListener(event, {this, &StorageTest::OnPost});
    }
    void OnPost() { ++posts; }

    int posts = 0;
};

TEST_F(StorageTest, AFirstStartIsEmptyAndSavesAnEmptyDictionary) {
    EXPECT_FALSE(PersistentDataStorage::Instance().GetData("_puzzle_"));
    // Asking for data has already created the file, still without content. The save below fills
    // it, and an empty file is not put aside as damaged.
    EXPECT_EQ(Content("data.dat"), "");
    EXPECT_TRUE(log.Has("Exception "));

    PersistentDataStorage::Instance().Save();
    EXPECT_EQ(Nrbf::Read(Content("data.dat")).As<PersistentDataStorage::Dictionary>().size(), 0u);
    EXPECT_FALSE(Files::Exists(folder / "data.dat.damaged"));
}

TEST_F(StorageTest, UnreadableFilesAreMovedAsideByTheNextSaveAndNeverOverEachOther) {
    // A well-formed file whose root object is of another type, so that it parses but cannot be the
    // dictionary.
    const std::string otherRoot = Files::Read(Fixture("midgame/setting.dat")).value();
    for (const std::string& bytes : {std::string("garbage"), otherRoot}) {
        Restart();
        Files::Replace(folder / "data.dat", bytes);
        EXPECT_EQ(PersistentDataStorage::Instance().Data()->size(), 0u);
        // Loading alone leaves the bad bytes in place; the next save moves them.
        EXPECT_EQ(Content("data.dat"), bytes);
        PersistentDataStorage::Instance().Save();
        // The second save finds a good file and must not put that aside too, or .damaged.3 would
        // appear.
        PersistentDataStorage::Instance().Save();
    }
    EXPECT_EQ(Content("data.dat.damaged"), "garbage");
    EXPECT_EQ(Content("data.dat.damaged.2"), otherRoot);
    EXPECT_FALSE(Files::Exists(folder / "data.dat.damaged.3"));
    EXPECT_TRUE(log.Has("data.dat could not be read, and is kept as data.dat.damaged.2")) << log.Text();
}

TEST_F(StorageTest, AFailingSaveLeavesTheOldFileWhole) {
    const std::string before = Install("midgame/data.dat");
    PersistentDataStorage& store = PersistentDataStorage::Instance();
    // Memory now differs from the file, so a save that wrongly got through would show.
    store.Clear();
    for (const Files::Step failing : {Files::Step::Write, Files::Step::Rename}) {
        Files::SetHook([=](Files::Step step, const Files::Path&) {
            if (step == failing) throw std::runtime_error("disk failure");
        });
        EXPECT_THROW(store.Save(), std::runtime_error);
        EXPECT_EQ(Content("data.dat"), before);
        // The temporary file is removed whichever step fails.
        EXPECT_FALSE(Files::Exists(folder / "data.dat.tmp"));
    }

    Files::SetHook({});
    // A disk that refuses the bytes themselves: past the limit, a write fails with EFBIG.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit is kept, because an unprivileged process could not raise it again afterwards.
    const rlimit small{.rlim_cur = 16, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(store.Save(), std::system_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.path().string().find(".tmp"), std::string::npos) << file.path();
    }
    EXPECT_THROW(store.Save(std::shared_ptr<PersistentDataStorage::Dictionary>()), std::invalid_argument);
    EXPECT_EQ(Content("data.dat"), before);
}

TEST_F(StorageTest, ABackupIsOfMemoryAndIsRestoredToTheFileAlone) {
    const std::string before = Install("midgame/data.dat");
    PersistentDataStorage& store = PersistentDataStorage::Instance();
    // No backup exists yet, and restoring one that is absent leaves data.dat unchanged.
    PersistentDataStorage::RestoreBackup(".p0");
    store.Set("_puzzle_", {});
    store.Backup(".p0");
    EXPECT_EQ(Content("data.dat"), before);

    store.Clear();
    PersistentDataStorage::RestoreBackup(".p0");
    PersistentDataStorage::RemoveBackup(".p0");
    EXPECT_FALSE(PersistentDataStorage::BackupExists(".p0"));
    // The restore wrote to the file and not to the cleared memory, so the record is seen again
    // after Restart().
    EXPECT_FALSE(store.HasData("__game_data__"));
    Restart();
    EXPECT_TRUE(PersistentDataStorage::Instance().HasData("__game_data__"));
    EXPECT_FALSE(PersistentDataStorage::Instance().HasData("_puzzle_"));
}

TEST_F(StorageTest, AFolderIsAskedForUntilThePluginAnswers) {
    int asked = 0;
    PluginBridge::Instance().Register(FileUtilsAndroid::JavaClassName, "getDocumentDirectory", [&](const PluginCall&) {
        // The first answer is empty, so the path stays relative and the plugin is asked again. The
        // second answer is kept, which is why three calls ask twice.
        return ++asked == 1 ? PluginValue() : PluginValue("/documents");
    });
    for (const char* expected : {"a", "/documents/a", "/documents/a"})
        EXPECT_EQ(FileUtils::GetDocumentPath("a"), expected);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(std::filesystem::is_directory(FileUtils::GetTemporaryDirectory()));
    EXPECT_THROW(PluginBridge::Call(FileUtilsAndroid::JavaClassName, "unknown", {1, "text"}), std::runtime_error);
}

TEST_F(StorageTest, ASpriteGoesToAFileAndComesBackAsATexture) {
    EXPECT_FALSE(FileUtils::FileToTexture(folder / "dot.png"));
    FileUtils::SpriteToFile(Sprite::Named("effects/dot"), folder / "dot.png");
    const std::unique_ptr<Texture> dot = FileUtils::FileToTexture(folder / "dot.png");
    EXPECT_EQ(dot->Pixels().Pixel(dot->Size() / 2), Color());
    EXPECT_EQ(dot->Pixels().Pixel({0, 0}).a, 0);
}

TEST_F(StorageTest, CountersAndUnclaimedRecordsAreSavedAsTheyWereLoaded) {
    const auto before = Nrbf::Read(Install("midgame/data2.dat")).As<PreslessData::Dictionary>();
    PreslessData& data = PreslessData::Instance();
    EXPECT_EQ(data.Gems(), 420);
    EXPECT_EQ(data.Relics(), 17);
    EXPECT_EQ(data.TopLevel(), 83);
    // The masked bits happen to form a NaN. Passing them through a double could turn it into a
    // quiet one, which changes a bit and with it the unmasked value.
    EXPECT_EQ(data.TotalEarnedGold().Masked(), 0x7ff0000000000123);  // a signalling NaN
    data.Save();

    const auto after = Nrbf::Read(Content("data2.dat")).As<PreslessData::Dictionary>();
    ASSERT_EQ(after.size(), before.size());
    // Records are compared as written bytes, including those that no counter claims.
    for (const auto& [key, record] : before) EXPECT_TRUE(Nrbf::Write(*after.Find(key)) == Nrbf::Write(record)) << key;
}

TEST_F(StorageTest, BalancesRefuseBadAmountsAndPostEveryChange) {
    CountPosts(EventName::GEM_CHANGED);
    CountPosts(EventName::REPUTATION_CHANGED);
    PreslessData& data = PreslessData::Instance();
    data.AddGems(10);
    data.AddRelics(3);
    // Spending 0 gems succeeds and posts, whereas spending 0 relics is refused below. Each call
    // must return true for the next to run, which gives five posts with the two additions.
    EXPECT_TRUE(data.SpendGems(0) && data.SpendGems(10) && data.SpendRelics(2));
    EXPECT_EQ(posts, 5);
    EXPECT_FALSE(log.Has("No no no"));

    data.AddGems(-1);
    data.CollectGems(-5);
    data.AddRelics(0);
    EXPECT_FALSE(data.SpendGems(1) || data.SpendGems(-1) || data.SpendRelics(0) || data.SpendRelics(2));
    EXPECT_EQ(posts, 5);
    EXPECT_TRUE(log.Has("No no no"));
    EXPECT_EQ(data.Gems(), 0);
    // AddGems(10) did not count as earned; CollectGems does, as the next test shows.
    EXPECT_EQ(data.TotalEarnedGems(), 0);
    EXPECT_EQ(data.Relics(), 1);
}

TEST_F(StorageTest, CollectedGemsAndTheCountersAreSavedWithTheirNewKeys) {
    PreslessData& data = PreslessData::Instance();
    EXPECT_EQ(data.TopLevel(), 1);
    data.SetTopLevel(5);
    // The top level does not go down, so 5 is what gets saved.
    data.SetTopLevel(3);
    data.RollKey();
    // Read after RollKey(), since the rolled key is the one that has to come back from the file.
    const int64_t relicKey = data.Relics().Key();
    EXPECT_NE(relicKey, data.Gems().Key());
    data.CollectGems(4);
    data.Save();

    Restart();
    const PreslessData& loaded = PreslessData::Instance();
    EXPECT_EQ(loaded.Gems(), 4);
    EXPECT_EQ(loaded.TotalEarnedGems(), 4);
    EXPECT_EQ(loaded.TopLevel(), 5);
    EXPECT_EQ(loaded.Relics().Key(), relicKey);
    EXPECT_EQ(loaded.TimeSinceLastPrestige(), 0);
}

TEST_F(StorageTest, AnEntryOfTheWrongKindIsAbsentAndItsFileIsKeptOnce) {
    Install("midgame/setting.dat");
    Install("midgame/data2.dat");
    SettingDataStorage::Instance().SetString("KEY_COINS", "plenty");
    // In the running session the wrong kind is an error. After a restart the entry has been
    // dropped on loading, and the balance reads 0.
    EXPECT_THROW(Settings::GetCoins(), StoredDataError);
    Settings::SetString("RATED", "yes");
    Settings::Save();
    // A record of another type under the key of the counters makes them start from their defaults,
    // while the other records stay.
    PreslessData::Instance().Set("__PrimitiveWrapper__", PreslessData::Instance().GetData("piece_deal"));
    PreslessData::Instance().Save();

    // Nothing is saved between the two starts, so the second meets the same bad files and must not
    // make another copy.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Settings::GetCoins(), 0);
        EXPECT_EQ(Settings::CurrentLevel(), 57);
        EXPECT_FALSE(Settings::Rated());
        EXPECT_EQ(PreslessData::Instance().Gems(), 0);
        EXPECT_TRUE(PreslessData::Instance().HasData("piece_deal"));
    }
    EXPECT_TRUE(log.Has("\"KEY_COINS\" of setting.dat: Expected System.Double but found System.String"));
    EXPECT_TRUE(log.Has("A copy of setting.dat is kept as setting.dat.damaged")) << log.Text();
    for (const std::string name : {"setting.dat", "data2.dat", "preferences.json"}) {
        // These files are copied, not moved: the original is still in place with the same bytes.
        EXPECT_EQ(Files::Read(folder / (name + ".damaged")), Files::Read(folder / name)) << name;
        EXPECT_FALSE(Files::Exists(folder / (name + ".damaged.2"))) << name;
    }
}

TEST_F(StorageTest, APreferenceThatDoesNotReadAsItsKindIsAbsentAndDroppedOnce) {
    // Six entries do not read as the kind asked for. SOUND_VOLUME is the valid one, and its 2 is
    // returned unclamped.
    Files::Replace(folder / "preferences.json", R"({"BoxFirstShow": "yes", "SHOP_VIDEO": "soon", "stage": "4x",
        "tint": "1,0.5,half,1", "KEY_SHOP_VIDEO_NUMBER": "three", "HAS_BOUGH_SOMETHING": 1, "SOUND_VOLUME": 2})");
    // The second pass shows that a dropped entry is reported once and then simply absent.
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(Settings::GetBool("BoxFirstShow", true));
        EXPECT_TRUE(Settings::GetBool("HAS_BOUGH_SOMETHING", true));
        EXPECT_EQ(Settings::LastCardShopVideo(), 0);
        EXPECT_EQ(Settings::PrefsGetLong("stage", -1), -1);
        EXPECT_EQ(Settings::GetColor("tint", Color::Hex(0x123456)), Color::Hex(0x123456));
        EXPECT_EQ(Settings::WatchShopVideoNumber(), 3);
        EXPECT_EQ(Settings::SoundVolume(), 2);
    }
    Settings::Save();
    const std::string text = log.Text();
    for (const std::string key :
         {"BoxFirstShow", "HAS_BOUGH_SOMETHING", "SHOP_VIDEO", "stage", "tint", "KEY_SHOP_VIDEO_NUMBER"}) {
        const std::string line = "Ignoring the damaged entry \"" + key + "\"";
        EXPECT_NE(text.find(line), std::string::npos) << key;
        // The first and the last match are the same, so the line was logged once.
        EXPECT_EQ(text.find(line), text.rfind(line)) << key;
        EXPECT_THAT(Content("preferences.json"), testing::Not(testing::HasSubstr(key))) << key;
    }
    EXPECT_THAT(Content("preferences.json.damaged"), testing::HasSubstr("BoxFirstShow"));
    EXPECT_FALSE(Files::Exists(folder / "preferences.json.damaged.2"));
}

TEST_F(StorageTest, ThePlainLevelOfAnOlderFileIsTakenOverOnce) {
    Install("legacy/setting.dat");
    EXPECT_EQ(Settings::CurrentLevel(), 7);
    // Lower than the old 7 on purpose: taking the plain level over again at the next start would
    // bring 7 back.
    Settings::SetCurrentLevel(5);
    Settings::AddCoins(2, true);
    Restart();
    EXPECT_EQ(Settings::CurrentLevel(), 5);
    EXPECT_EQ(Settings::GetCoins(), 42);
}

TEST_F(StorageTest, TheCoinTickPostsOnceForAnyNumberOfChanges) {
    // The coin tick runs as a routine, so it needs a host before Initialize().
    Spawn<Executor>();
    CountPosts(EventName::COIN_CHANGED);
    Settings::Initialize();
    Settings::AddCoins(10);
    Settings::SpendCoins(4);
    EXPECT_EQ(posts, 0);
    RunSeconds(0.6);
    // Both changes fall within one tick and share a post.
    EXPECT_EQ(posts, 1);

    // More than the 6 that are left, so it is refused, as are the bad amounts. None of them posts.
    Settings::SpendCoins(7);
    for (const double bad : {-1.0, double(NAN)}) {
        Settings::AddCoins(bad);
        Settings::SpendCoins(bad);
    }
    RunSeconds(1);
    EXPECT_EQ(Settings::GetCoins(), 6);
    Settings::StopFireCoinChangedEvent();
    Settings::AddCoins(1);
    RunSeconds(1);
    EXPECT_EQ(posts, 1);
}

TEST_F(StorageTest, GoldThatIsNotFiniteIsRefusedAloudAndTheBalanceSurvivesARestart) {
    // Counts the refusals so far, so that each bad call can be shown to add one.
    const auto refusals = [this] {
        const std::string text = log.Text();
        int count = 0;
        for (size_t at = text.find("No no no"); at != std::string::npos; at = text.find("No no no", at + 1)) ++count;
        return count;
    };
    Settings::AddCoins(DBL_MAX);
    // Captureless lambdas convert to plain function pointers.
    void (*const bad[])() = {
        [] { Settings::AddCoins(INFINITY); }, [] { Settings::AddCoins(NAN); },
        [] { Settings::AddCoins(DBL_MAX); },  // the sum overflows
        [] { Settings::SetCoin(INFINITY); },  [] { Settings::SetCoin(NAN); },
    };
    for (int i = 0; i < int(std::size(bad)); ++i) {
        bad[i]();
        EXPECT_EQ(refusals(), i + 1);
        EXPECT_EQ(Settings::GetCoins(), DBL_MAX) << i;
    }

    // The lifetime total outgrows the balance, and stops at the largest number too.
    Settings::SpendCoins(DBL_MAX);
    Settings::AddCoins(DBL_MAX, true);
    EXPECT_EQ(PreslessData::Instance().TotalEarnedGold(), DBL_MAX);
    PreslessData::Instance().Save();
    Restart();
    EXPECT_EQ(Settings::GetCoins(), DBL_MAX);
    EXPECT_EQ(PreslessData::Instance().TotalEarnedGold(), DBL_MAX);
    EXPECT_FALSE(log.Has("Ignoring the damaged entry"));
}

TEST_F(StorageTest, ProgressGoesBackOnlyByForceOrPrestige) {
    const auto race = [] { return std::pair(Settings::CurrentLevel(), Settings::CurrentLap()); };
    Settings::SetCurrentRace(3, 4);
    // An earlier lap of the same level is ignored, and so is a lower level even with a later lap.
    // The third argument forces the step back.
    Settings::SetCurrentRace(3, 2);
    Settings::SetCurrentRace(2, 9);
    EXPECT_EQ(race(), std::pair(3, 4));
    Settings::SetCurrentRace(2, 1, true);
    EXPECT_EQ(race(), std::pair(2, 1));

    Settings::SetRated(true);
    Settings::SetPermanentX2Gold(true);
    Settings::SetPrestigePlusRelics(9);
    Settings::Prestige();
    EXPECT_EQ(race(), std::pair(1, 0));
    EXPECT_EQ(Settings::PrestigePlusRelics(), 0);
    EXPECT_TRUE(Settings::Rated() && Settings::PermanentX2Gold());
}

TEST_F(StorageTest, EncodedPreferencesReadBackExactly) {
    // Needs nearly all the digits of a double, so a shortened text form would not compare equal.
    Settings::SetLastCardShopVideo(1800000000.1234567);
    Settings::SetColor("tint", {0.25f, 0.5f, 1, 0});
    Settings::SetHoldTapping(false);
    Settings::SetPermanentX2Damage(true);
    Settings::Save();
    Restart();
    EXPECT_EQ(Settings::LastCardShopVideo(), 1800000000.1234567);
    EXPECT_EQ(Settings::GetColor("tint", {}), (Color{0.25f, 0.5f, 1, 0}));
    // A colour does not read as a whole number, so the default is returned.
    EXPECT_EQ(Settings::PrefsGetLong("tint", 8), 8);
    // The default is true, so false can only come from the stored entry.
    EXPECT_FALSE(SecuredPrefs::GetBool("KEY_HOLD_TAPPING", true));
    EXPECT_TRUE(Settings::PermanentX2Damage());
    // An encoded entry has 32 hex digits as its name, and two integers joined by @ as its value.
    EXPECT_THAT(Content("preferences.json"), testing::ContainsRegex(R"("[0-9a-f]{32}": "-?[0-9]+@-?[0-9]+")"));
}

}  // namespace
