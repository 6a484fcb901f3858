/*
 * Saves prepared games with GameSave::Run and checks what reaches the disk and what the next start
 * reads back. FactsOf reads a save folder through Nrbf and flattens it with Collect into a map
 * from path to text, so two saves can be compared although their keys and card order differ. The
 * tests begin with StartFrom, which names a fixture, or with the fresh engine, and StartAgain
 * stands for the next launch. Files::SetHook lets a test see or break single file steps during a
 * save.
 */
#include <map>

#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeUtils.h"
#include "game/board/Board.h"
#include "game/startup/GameSave.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/SessionSettings.h"
#include "support/RulesTest.h"

namespace {

// Every plain value of a save by its path, with masked numbers unmasked.
using Facts = std::map<std::string, std::string>;

// Walks records and arrays recursively and joins member names or indexes with dots, as in
// "achievement_retired.current". A record with a "masked" member becomes a single fact, masked XOR
// key: 6 masked with 3 gives 5. The key must not become a fact itself, because a save changes it
// while the number stays the same.
void Collect(Facts& facts, const std::string& path, const StoredValue& value) {
    if (const StoredRecord* record = value.Record()) {
        if (const StoredValue* masked = record->Find("masked")) {
            const uint64_t bits = masked->Primitive()->bits ^ record->Get("key").Primitive()->bits;
            facts[path] = std::to_string(value.Type().name == "SecuredFloat" ? uint32_t(bits) : bits);
            return;
        }
        for (const auto& member : record->shape->members) {
            Collect(facts, path + "." + member.name, record->Get(member.name));
        }
    } else if (const StoredArray* array = value.Array()) {
        for (size_t i = 0; i < array->items.size(); ++i)
            Collect(facts, path + "." + std::to_string(i), array->items[i]);
    } else if (value) {
        // Non-text values are compared by their raw bits, so a floating-point number has to come
        // back exactly.
        facts[path] = value.Text() ? *value.Text() : std::to_string(value.Primitive()->bits);
    }
}

// Loading puts the cards in the order of their cells, so they are compared by cell.
StoredValue CardsByCell(Board::Data board) {
    std::vector<Card::Data> cards;
    for (Board::CellData& cell : *board.cellData) {
        if (cell.cardIndex < 0) continue;
        // The exchange hands the old index to at() and stores the card's new place, the size
        // before the push. Cells with indexes 2, -1, 0 become 0, -1, 1, and the cards become old
        // 2, then old 0.
        cards.push_back(board.cardData->at(std::exchange(cell.cardIndex, int(cards.size()))));
    }
    board.cardData = cards;
    return StoredValue::From(board);
}

// All four files must exist in the folder, since the result of each read is dereferenced
// unchecked. Their pairs share one map.
Facts FactsOf(const std::filesystem::path& folder) {
    Facts facts;
    for (const char* file : {"data.dat", "data2.dat", "setting.dat", "achievements.dat"}) {
        const StoredValue pairs = Nrbf::Read(*Files::Read(folder / file)).Record()->Get("KeyValuePairs");
        for (const StoredValue& pair : pairs.Array()->items) {
            const StoredValue value = pair.Record()->Get("value");
            Collect(facts, *pair.Record()->Get("key").Text(),
                    value.Is<Board::Data>() ? CardsByCell(value.As<Board::Data>()) : value);
        }
    }
    return facts;
}

using GameSaveTest = RulesTest;

TEST_F(GameSaveTest, ASavedGameComesBackWithNothingLost) {
    StartFrom("midgame");
    SessionSettings::RequestSaveData();
    const int64_t oldKey = SecuredDouble::StaticKey();
    GameSave::Run();
    EXPECT_NE(SecuredDouble::StaticKey(), oldKey);
    EXPECT_EQ(SessionSettings::RequestSaveDataTimeStampSeconds(), 0);

    Facts before = FactsOf(Fixture("midgame"));
    // The save stamps this value anew, so the fixture's own is replaced by the present time; the
    // clock must stand still between the save and here.
    before["KEY_LAST_ACTIVE_TIME"] = std::to_string(TimeUtils::CurrentTicks());
    ASSERT_TRUE(before.contains("achievement_retired.current"));
    Facts after = FactsOf(folder.Path());
    // Only paths of the old save are checked, so a save may add values. A lost path reads as an
    // empty string through operator[].
    for (const auto& [path, value] : before) EXPECT_EQ(after[path], value) << path;
    EXPECT_EQ(FilesSetAside(), 0);
}

TEST_F(GameSaveTest, LegacyFilesAreCarriedOver) {
    StartFrom("legacy");
    const int level = Kestrom::Settings::CurrentLevel();
    // A level above 1 makes sure that the comparison after the restart isn't met by a game
    // starting over at level 1.
    ASSERT_GT(level, 1);
    GameSave::Run();

    StartAgain();
    EXPECT_EQ(Kestrom::Settings::CurrentLevel(), level);
    EXPECT_TRUE(GlobalStatus::Instance().PrestigeError());
    EXPECT_EQ(FilesSetAside(), 0);
}

// A first save records its distinct file steps; then one save per step, from the same start,
// throws at that step.
TEST_F(GameSaveTest, AFailureAtAnyStepLeavesEveryFileOldOrEveryFileNewAtTheNextStart) {
    using Step = std::pair<Files::Step, std::string>;
    const std::vector<std::string> files{"status.dat",       "data2.dat",   "data.dat",
                                         "preferences.json", "setting.dat", "achievements.dat"};
    const auto contents = [&] {
        std::vector<std::string> bytes;
        for (const std::string& file : files) bytes.push_back(Files::Read(folder.Path() / file).value_or(""));
        return bytes;
    };
    const auto startMidgame = [&] {
        for (const std::string& file : files) Files::Remove(folder.Path() / file);
        StartFrom("midgame");
        Kestrom::Settings::SetRated(true);
    };
    const auto hookEachStep = [](const std::function<void(const Step&)>& action) {
        Files::SetHook([=](Files::Step step, const std::filesystem::path& file) {
            // Reads are left out, so the steps are those that can change the folder. A step is its
            // kind plus the file name, and one that recurs in a save is listed once but fails at
            // each occurrence.
            if (step != Files::Step::Read) action({step, file.filename()});
        });
    };

    std::vector<Step> steps;
    startMidgame();
    hookEachStep([&](const Step& step) {
        if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
    });
    GameSave::Run();
    Files::SetHook({});

    int failures = 0;
    for (const Step& failing : steps) {
        SCOPED_TRACE(testing::Message() << int(failing.first) << " " << failing.second);
        startMidgame();
        const std::vector<std::string> before = contents();
        hookEachStep([&](const Step& step) {
            if (step == failing) throw std::runtime_error("disk full");
        });
        bool failed = false;
        try {
            GameSave::Run();
        } catch (const std::runtime_error&) {
            failed = true;
        }
        // The hook must go before StartAgain, whose own file work would otherwise hit the same
        // failure.
        Files::SetHook({});
        failures += failed;

        StartAgain();
        const std::vector<std::string> after = contents();
        // After a failed save every file must equal its old bytes. After one that returned
        // normally every file must differ, so this also demands that a save changes all six.
        for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(after[i] == before[i], failed) << files[i];
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_TRUE(file.path().string().find(".tmp") == std::string::npos &&
                        file.path().filename() != Files::Transaction::RECORD_NAME)
                << file.path().filename();
        }
        // These figures belong to the midgame fixture and must load whether the old or the new
        // files won.
        EXPECT_EQ(Board::Instance().Cards().size(), 8);
        EXPECT_EQ(PreslessData::Instance().Gems(), 420);
        EXPECT_EQ(Kestrom::Settings::CurrentLevel(), 57);
    }
    // Six files plus three make nine. The remaining steps may throw too, but Run then returns
    // normally and the new files must stand.
    EXPECT_EQ(failures, files.size() + 3)
        << "each file, the record and the folder's flush of it can fail, and then nothing has changed";
    EXPECT_TRUE(log.Has("Save data error disk full"));
}

TEST_F(GameSaveTest, NothingIsWrittenWhileAPrestigeHasUnloadedTheManagers) {
    StartFrom("midgame");
    PowerUpManager::Prestige();
    EXPECT_ANY_THROW(GameSave::Run());
    EXPECT_EQ(Files::Read(folder.Path() / "data2.dat"), Files::Read(Fixture("midgame/data2.dat")));
}

TEST_F(GameSaveTest, TimePlayedIsCountedOnceAndOnlyWhileTheGameRuns) {
    // Lets time pass, saves, and returns the total of seconds played that the save has counted.
    const auto savedAfter = [&](double seconds) {
        engine->PassTime(seconds);
        GameSave::Run();
        return TimeUtils::TicksToSeconds(PreslessData::Instance().TimePlayedTicks());
    };
    // No resume time has been set yet, so these five seconds don't count.
    EXPECT_EQ(savedAfter(5), 0);

    SessionSettings::SetGameResumeTimeTicks(TimeUtils::CurrentTicks());
    EXPECT_EQ(savedAfter(60), 60);
    // A save has to move the starting point on: counting from the resume time again would give 60
    // + 90 = 150.
    EXPECT_EQ(savedAfter(30), 90);
    engine->Pause();
    EXPECT_EQ(savedAfter(0), 90);
    EXPECT_EQ(savedAfter(5000), 90);

    engine->Resume();
    // The resume time lies a day ahead, so the elapsed time would be negative. The first save adds
    // nothing but starts counting afresh, and the next adds its 10 seconds.
    SessionSettings::SetGameResumeTimeTicks(TimeUtils::CurrentTicks() + TimeUtils::TicksPerDay);  // a clock set back
    EXPECT_EQ(savedAfter(10), 90);
    EXPECT_EQ(savedAfter(10), 100);
}

}  // namespace
