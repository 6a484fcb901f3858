/*
 * Interrupts, starves and corrupts the saving of a real game, then starts the game again and looks
 * at what the player is left with. The fixture writes one number into five save files, so that
 * reading the five back tells which file was lost or whether two saves were mixed. The tests that
 * kill the game do so in a forked child, which shares the save folder with its parent and reports
 * through a pipe or its exit code. The others prepare the folder with a game in progress, disturb
 * the disk, the bytes or the moment of saving, and compare after a start.
 */
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/achievements/AchievementSystem.h"
#include "economy/pieces/PieceManager.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Formular.h"
#include "game/board/Board.h"
#include "game/startup/Constants.h"
#include "game/startup/GameSave.h"
#include "game/startup/Globals.h"
#include "game/startup/SessionSettings.h"
#include "play/ShopTest.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/Mediation.h"

using Kestrom::Settings;
namespace fs = std::filesystem;

namespace {

// One number in each file that holds progress.
constexpr std::array FILES = {"setting.dat", "data.dat", "data2.dat", "achievements.dat", "preferences.json"};
using Marks = std::array<int, FILES.size()>;

// Mark and Marked go through the files in the order of FILES, so the index of a mark is the index
// of its file. The three must be changed together.
class SaveSafetyTest : public ShopTest {
protected:
    // The achievement must be in the list, because the result of the search is dereferenced at
    // once.
    static Achievement& Taps() {
        const std::vector<Achievement*>& all = AchievementSystem::Instance().GetAllAchievement();
        return **std::ranges::find(all, "achievement_tap", &Achievement::id);
    }

    // What is set here reaches the disk with the next save, such as the one that Pause or Quit
    // makes.
    static void Mark(int number) {
        Settings::SetCoin(number);
        GameData::Instance().GetOrCreateCardPurchase(1).purchaseTimes = number;
        PreslessData::Instance().SetGems(number);
        Taps().Bind({.current = number});
        Settings::SetMaxLevelNoti(number);
    }

    static Marks Marked() {
        return {int(Gold()), GameData::Instance().GetCardPurchaseTimes(1), int(Gems()), int(double(Taps().Current())),
                Settings::MaxLevelNoti()};
    }

    // Leaves the saves of a game in progress, with that mark in each file.
    void SaveMidgame(int mark) {
        // The running game ends before its folder is emptied, and the new one ends before the
        // caller touches the files that it saved.
        Kill();
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        UseSaves("midgame");
        fs::remove(folder / "data-combined.dat");
        Start();
        Mark(mark);
        game->Quit();
        Kill();
    }

    // The saves, and whatever else is named after them.
    std::map<std::string, std::string> Contents() const {
        // Sorted by name, so two snapshots of the folder can be compared with ==.
        std::map<std::string, std::string> contents;
        for (const fs::path& file : fs::directory_iterator(folder.Path())) {
            const std::string name = file.filename();
            // Looks for .dat anywhere in the name, so data.dat.damaged is taken too, while the log
            // is left out.
            if (name.find(".dat") == std::string::npos && !name.starts_with("preferences")) continue;
            std::ifstream stream(file, std::ios::binary);
            contents[name].assign(std::istreambuf_iterator(stream), {});
        }
        return contents;
    }

    // Opening the stream empties the file, so shorter bytes leave no tail of the old ones, and the
    // stream is closed at the end of the statement, before a game can read the file.
    void Overwrite(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    Names SetAside() const {
        Names names;
        for (const auto& [name, bytes] : Contents()) {
            if (name.find(".damaged") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    // Reports the marks that the game started with, and then those of every save that it has finished.
    [[noreturn]] void SaveUntilKilled(int pipe) noexcept {
        // This runs in a forked copy of the test process and never returns. Being noexcept, it
        // turns a stray exception into an abort; otherwise the child could unwind into the test
        // runner and go on as a second copy of it.
        Start();
        // The report of a mark comes after the Pause that saved it, so the parent hears only of
        // finished saves. The 20 bytes of five ints fit into one atomic pipe write and cannot
        // arrive in part.
        for (Marks marks = Marked(); write(pipe, &marks, sizeof marks) > 0;) {
            // One above the highest mark goes into all the files: a game that loaded 4 saves 5
            // next, then 6.
            marks.fill(std::ranges::max(marks) + 1);
            Mark(marks[0]);
            game->Pause();
            game->Resume();
        }
        _exit(1);
    }
};

TEST_F(SaveSafetyTest, KilledAt200MomentsOfSavingItRestartsWithTheLastSaveOrTheNext) {
    using Clock = std::chrono::steady_clock;
    SaveMidgame(1);
    // A fixed seed gives the same fractions on each run, though the real moments still depend on
    // the disk.
    std::mt19937 random(1);
    int finished = 1;
    // Each round starts on what the kill of the round before left behind, so 201 rounds check 200
    // kills, and round 0 checks the untouched save.
    for (int kills = 0; kills <= 200; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            SaveUntilKilled(ends[1]);
        }
        // While the parent held this end open, its reads would never meet the end of the pipe, and
        // draining it after the child's death would block.
        close(ends[1]);
        const auto receive = [&](Marks& marks) { return read(ends[0], &marks, sizeof marks) > 0; };

        // The first save shows how long one takes on this disk, so the kill can fall anywhere in the next.
        Marks loaded{}, saved{};
        // The first report comes after the start, so loading the game is not counted in the time
        // of a save.
        receive(loaded);
        const Clock::time_point began = Clock::now();
        receive(saved);
        // Waits between none and all of the time that the first save took. If that was 100 ms and
        // the fraction 0.3, the kill comes about 30 ms into what follows.
        std::this_thread::sleep_for((Clock::now() - began) * std::uniform_real_distribution()(random));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be dead before the pipe is drained. What it reported stays readable after
        // that, and the end of the pipe then stops the loop with `saved` at its last report.
        waitpid(child, &status, 0);
        while (receive(saved)) continue;
        close(ends[0]);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        // The child may die after a save is complete but before it has reported it. With 5 as the
        // last report, a start with 5 or 6 is right in all five files, and so is a mix of the two,
        // since each mark is compared by itself.
        ASSERT_THAT(loaded, testing::Each(testing::AnyOf(finished, finished + 1))) << "after kill " << kills;
        // A file set aside would mean that the kill left one that could not be read.
        ASSERT_EQ(SetAside(), Names{});
        finished = saved[0];
    }
}

// A game that saves after a purchase, or prestiges, and is killed at each change to its files in turn.
class KillEachChangeTest : public SaveSafetyTest {
protected:
    // What a mix of two saves would show.
    static std::string Summary() {
        return fmt::format("gold {}, stage {}, gems {}, relics {}, prestiges {}, bought {}, board {}", Gold(),
                           Settings::CurrentLevel(), Gems(), int64_t(PreslessData::Instance().Relics()),
                           PreslessData::Instance().PrestigeCount(), GameData::Instance().GetCardPurchaseTimes(2),
                           fmt::join(BoardRows(), " / "));
    }

    // What neither a save nor a prestige should leave behind.
    Names LeftOver() const {
        Names names;
        for (const fs::path& file : fs::directory_iterator(folder.Path())) {
            const std::string name = file.filename();
            // A transaction record that is still there counts as left over, like the temporary and
            // damaged files.
            if (name.find(".tmp") != std::string::npos || name.ends_with(".p0") || name.ends_with(".b0") ||
                name.find(".damaged") != std::string::npos || name == Files::Transaction::RECORD_NAME) {
                names.push_back(name);
            }
        }
        return names;
    }

    void CopyFolder(const fs::path& from, const fs::path& to) const {
        // The target is emptied first, or files that only the previous state had would stay and
        // blend into this one.
        fs::remove_all(to);
        fs::create_directory(to);
        for (const fs::path& file : fs::directory_iterator(from)) {
            // The log is no part of a saved state.
            if (file.filename() != "quorvant.log") fs::copy(file, to / file.filename(), fs::copy_options::recursive);
        }
    }

    // Runs `action` in a child process, which ends itself just before its change number `n` (from 1) to a file: a
    // write, a rename or a removal. True when it ended so; false when the action was over first.
    static bool KilledAt(int n, const Action& action) {
        constexpr int KILLED = 3;
        // The fork copies the running game, so each attempt begins from the same memory and the
        // parent's own game stays as it was. Only the files on disk are shared, which is why the
        // caller has to put them back.
        const pid_t child = fork();
        if (child == 0) {
            // A child that hangs is ended by a signal after 30 seconds, which the check on
            // WIFEXITED then reports.
            alarm(30);
            int changes = 0;
            // Reads are not counted. With n = 3 the first two changes are made and the process is
            // gone before the third; _exit runs no destructors that might still tidy up the files.
            Files::SetHook([&](Files::Step step, const Files::Path&) {
                if (step != Files::Step::Read && ++changes == n) _exit(KILLED);
            });
            action();
            // Reached only when the action made fewer than n changes.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the game hung or crashed at change " << n;
        return WIFEXITED(status) && WEXITSTATUS(status) == KILLED;
    }

    // Kills the game that runs now at each change that `action` makes, and restarts on the folder as the kill left
    // it. Each restart must find the game as it was before the action or after it, and no file left over.
    void ExpectBeforeOrAfterAtEachKill(const Action& action, std::string_view change) {
        CopyFolder(folder.Path(), states / "before");
        int kills = 0;
        // Tries change 1, 2 and so on until a child gets through alive. If the action makes 12
        // changes, the thirteenth attempt returns false and `kills` stays at 12.
        while (KilledAt(kills + 1, action)) {
            CopyFolder(folder.Path(), states / std::to_string(++kills));
            // The next child must meet the same files as the last one did.
            CopyFolder(states / "before", folder.Path());
        }
        // The last child ran the action to its end, so the folder now holds the finished state.
        CopyFolder(folder.Path(), states / "after");

        const auto startFrom = [&](const std::string& state) {
            Kill();
            CopyFolder(states / state, folder.Path());
            Start();
            return Summary();
        };
        // These two run in this order, each with a start of its own, and give the only two
        // summaries that a kill may lead to. The expected text must be in the second, which shows
        // that the action did change something.
        const std::string before = startFrom("before"), after = startFrom("after");
        EXPECT_THAT(after, testing::HasSubstr(change)) << before;
        for (int kill = 1; kill <= kills; ++kill) {
            EXPECT_THAT(startFrom(std::to_string(kill)), testing::AnyOf(before, after)) << "killed at " << kill;
            EXPECT_EQ(LeftOver(), Names{}) << "killed at " << kill;
        }
        // Guards against a hook that is hardly ever called, with which the loop above would prove
        // little.
        EXPECT_GT(kills, 10);
    }

    // Kept apart from the game's folder, because CopyFolder empties that one each time it restores
    // a state.
    TempFolder states;
};

TEST_F(KillEachChangeTest, ASaveAfterAPurchaseIsWholeWhereverTheKillLands) {
    StartWithCannon(3, 1000, 0);
    // Puts the 1000 gold on disk before anything is bought, so the two states differ by the
    // purchases: they cost 18 together and leave 982.
    GameSave::Run();
    Tap("BottomBanner.ShowCardShopPopup");
    TapUi("CardItem.Purchase#0");
    TapUi("CardItem.Purchase#0");
    ExpectBeforeOrAfterAtEachKill([this] { game->Pause(); }, "gold 982");
}

TEST_F(KillEachChangeTest, APrestigeIsWholeWhereverTheKillLands) {
    StartWithCannon(3, 5000, 0, [] { Settings::SetCurrentLevel(90); });
    GameSave::Run();
    ExpectBeforeOrAfterAtEachKill(
        [this] {
            Globals::Prestige();
            // Runs two frames inside the action, so that file changes made just after the call can
            // be cut off too.
            game->RunFrames(2);
        },
        "gold 0, stage 1, gems 0, relics 10, prestiges 1");
}

// While it exists, the kernel cuts every file off at that size.
class FullDisk {
public:
    // By default SIGXFSZ ends the process when a file would pass the limit. While it is ignored,
    // the write fails with an error instead, as it does on a full disk.
    explicit FullDisk(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again,
        // and the destructor has to undo this.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back first; with the old handler back while the limit still held, a write
        // in between could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

TEST_F(SaveSafetyTest, OnAFullOrReadOnlyDiskItPlaysOnCanBeQuitAndLeavesTheOldFiles) {
    exceptionsExpected = true;
    for (const auto& [readOnly, firstStart] : {std::pair(false, false), {true, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "read-only " << readOnly << ", first start " << firstStart);
        SaveMidgame(7);
        // For a first start the folder is emptied, so both snapshots must be empty maps.
        if (firstStart) fs::remove_all(folder.Path()), fs::create_directory(folder.Path());
        auto before = Contents();
        // Marks where the log stands now, so that an error from an earlier round cannot satisfy
        // the check below.
        const size_t logged = log.Text().size();

        std::optional<FullDisk> disk;
        if (!readOnly) disk.emplace(100);
        Start(readOnly ? Action(&Files::Seal) : Action());
        game->Away(1);
        SessionSettings::RequestSaveData();
        DropCoins(1e6);
        const bool playedOn = RunUntil([] { return Gold() >= 1e6 && Mediation::IsRewardedAvailable(); });
        game->Back();
        game->Wait(0.5);
        game->Tap(Driver::Ui("QuitGamePopup.OnQuitButtonClicked"));
        // The limit binds the whole process, the test's own output included, so it is lifted
        // before anything is checked.
        disk.reset();

        EXPECT_TRUE(playedOn);
        EXPECT_TRUE(game->Exited());
        EXPECT_THAT(log.Text().substr(logged), testing::HasSubstr("Save data error"));
        auto after = Contents();
        before.erase("status.dat"), after.erase("status.dat");  // small enough to be written, and it notes the failure
        // Compared inside EXPECT_TRUE, so a failure does not print the raw bytes of the files.
        EXPECT_TRUE(after == before);
    }
}

TEST_F(SaveSafetyTest, OneDamagedFileCostsOnlyItselfAndIsKept) {
    SaveMidgame(7);
    const auto whole = Contents();
    // The five files with marks, and status.dat.
    ASSERT_EQ(whole.size(), FILES.size() + 1);
    for (const auto& [name, bytes] : whole) {
        // Each file is damaged in two ways: cut to half its length, and replaced by 0xff bytes,
        // one more than it had.
        for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string(bytes.size() + 1, '\xff')}) {
            SCOPED_TRACE(name);
            Kill();
            // Puts all files back, or the damage of the round before would count in this one.
            for (const auto& file : whole) Overwrite(file.first, file.second);
            Overwrite(name, damaged);
            Start();
            // A second start shows that what the first one made of the damage lasts.
            Restart();

            // The mark must be 7 exactly when the file is not the damaged one. For status.dat,
            // which holds no mark, all five must still be 7.
            for (size_t i = 0; i < FILES.size(); ++i) EXPECT_EQ(Marked()[i] == 7, FILES[i] != name) << FILES[i];
            // Of the flags, only the first word counts.
            if (name == "status.dat" && damaged.size() > bytes.size()) {
                EXPECT_EQ(SetAside(), Names{});
                continue;
            }
            EXPECT_EQ(SetAside(), Names{name + ".damaged"});
            // The copy set aside must hold the damaged bytes unchanged.
            EXPECT_EQ(Contents()[name + ".damaged"], damaged);
            fs::remove(folder / (name + ".damaged"));
        }
    }
}

// The nearest that an integer comes to the number; NaN gives its lowest.
template <class Integer>
Integer Nearest(double number) {
    using Limits = std::numeric_limits<Integer>;
    // Casting a double that is out of range is undefined, so both ends are compared before the
    // cast, and NaN fails both comparisons. The first needs >=, since the highest int64_t rounds
    // up to 2^63 as a double. For int32_t, infinity gives 2147483647 and -5.0 gives -5.
    return number >= double(Limits::max())  ? Limits::max()
           : number > double(Limits::min()) ? Integer(number)
                                            : Limits::min();
}

// The value with every number in it that is named in `names`, as a member or by its key, replaced.
StoredValue With(const StoredValue& value, const std::vector<std::string>& names, double number, bool named = false) {
    const auto from = [](const auto& replacement) { return StoredValue::From(replacement); };
    // A replacement keeps the type of the old number, so the file stays well formed and only its
    // values are absurd. The secured types are tested here as well, before the value could be
    // treated as a record.
    if (named && value.Is<int32_t>()) return from(Nearest<int32_t>(number));
    if (named && value.Is<int64_t>()) return from(Nearest<int64_t>(number));
    if (named && value.Is<double>()) return from(number);
    if (named && value.Is<SecuredInt>()) return from(SecuredInt(Nearest<int32_t>(number)));
    if (named && value.Is<SecuredLong>()) return from(SecuredLong(Nearest<int64_t>(number)));
    if (named && value.Is<SecuredFloat>()) return from(SecuredFloat(float(number)));
    if (named && value.Is<SecuredDouble>()) return from(SecuredDouble(number));
    if (value.Array()) {
        StoredArray array = *value.Array();
        // Items start out as not named: a bare number in an array stays as it is, while records in
        // it are matched by their own members.
        for (StoredValue& item : array.items) item = With(item, names, number);
        return StoredValue(std::move(array));
    }
    if (!value.Record()) return value;

    StoredRecord record = *value.Record();
    // A record with a textual "key" is an entry of a dictionary, and that text stands for the
    // names of all its members. In an entry with the key KEY_COINS the number beside it is
    // replaced, while the key, being text, comes back unchanged.
    const StoredValue key = record.Find("key") ? record.Get("key") : StoredValue();
    for (size_t i = 0; i < record.members.size(); ++i) {
        const std::string& name = key.Text() ? *key.Text() : record.shape->members[i].name;
        record.members[i] = With(record.members[i], names, number, std::ranges::count(names, name) > 0);
    }
    return StoredValue(std::move(record));
}

TEST_F(SaveSafetyTest, AbsurdNumbersInAWellFormedFileLeaveAGameThatCanBePlayed) {
    const std::pair<std::string, Names> cases[] = {
        {"setting.dat", {"KEY_COINS", "_KEY_CURRENT_LEVEL_", "KEY_CURRENT_TRACK", "KEY_LAST_ACTIVE_TIME"}},
        {"data.dat", {"level", "purchaseTimes"}},
        {"data.dat", {"value__", "cardLevel"}},
        {"data2.dat", {"level", "pieces", "currentLevel", "purchasedTimes", "purchaseTimes", "remaining"}},
        {"data2.dat",
         {"gems", "relics", "topLevel", "topCard", "maxLevelUnlocked", "prestigeCount", "totalEarnGold",
          "timePlayedTicks", "installTimeTicks", "lastRefreshSeconds"}},
        {"achievements.dat", {"current", "collected"}},
        {"preferences.json",
         {"KEY_CURRENT_LANGUAGE", "KEY_NUMBER_UNIT", "KEY_LAST_LOSE_BOSS", "KEY_SHOP_VIDEO_NUMBER", "TabIndex"}},
    };
    SaveMidgame(7);
    const auto whole = Contents();
    for (const auto& [name, members] : cases) {
        // As an int these four arrive as 0, -5, the highest and the lowest value.
        for (const double number : {0.0, -5.0, double(INFINITY), double(NAN)}) {
            SCOPED_TRACE(testing::Message() << name << " " << members[0] << " " << number);
            for (const auto& file : whole) Overwrite(file.first, file.second);
            // The change is handed to Start to be made as the game is prepared. A .dat file is
            // read from the whole bytes, altered and written again; preferences are set by key.
            Start([&] {
                if (name.ends_with(".dat")) {
                    Overwrite(name, Nrbf::Write(With(Nrbf::Read(whole.at(name)), members, number)));
                } else {
                    for (const std::string& key : members) Preferences::SetInt(key, Nearest<int>(number));
                }
            });
            // Absurd numbers may cost the mark of their own file, but not that of another.
            for (size_t i = 0; i < FILES.size(); ++i) EXPECT_TRUE(FILES[i] == name || Marked()[i] == 7) << FILES[i];
            EXPECT_TRUE(Gold() >= 0 && std::isfinite(Gold()) && Gems() >= 0);
            EXPECT_GE(int64_t(PreslessData::Instance().Relics()), 0);
            EXPECT_TRUE(Settings::CurrentLevel() >= 1 && Settings::CurrentLevel() <= 3001);
            EXPECT_TRUE(std::isfinite(Formular::Instance().TotalDamage()->Value()));
            EXPECT_TRUE(PieceOf(2).CurrentPieces() >= 0 && PieceOf(2).EvolvedTimes() >= 0);

            game->Wait(0.5);
            for (const char* const screen :
                 {"BottomBanner.ShowCardShopPopup", "BottomBanner.ShowGemShopPopup",
                  "BottomBanner.ShowArtifactAndPrestige", "TopBanner.ShowAchievementPopup", "TopBanner.ShowSetting"}) {
                // Closes what the last screen or the start left open, since a popup on top could
                // keep the tap from its button.
                HUD1::instance->DismissAllFrames();
                game->RunFrames(1);
                game->Tap(Driver::Ui(screen));
                game->RunFrames(2);
                EXPECT_FALSE(ShowsText("NaN")) << screen;
            }
            // Quitting saves once more with these numbers in play; the next round writes the whole
            // files back.
            game->Quit();
            Kill();
        }
    }
}

TEST_F(SaveSafetyTest, ASaveInTheMidstOfAnActionKeepsWhatThePlayerHad) {
    // Minimised and then killed, that many frames after the action.
    const auto interruptAfter = [this](int frames) {
        game->RunFrames(frames);
        // Pausing makes the save, and the next start then stands in for a game that was killed
        // without quitting.
        game->Pause();
        Start();
    };
    const auto worth = [] {
        int ones = 0;
        // Merging two equal cards gives one of the next level, so a card of level n is worth
        // 2^(n-1) ones and a merge leaves the sum alone. The board below holds 16 + 16 + 1 + 2 + 4
        // + 8 = 47, and still 47 once the fives are one six.
        for (const auto& card : Board::Instance().Cards()) ones += 1 << (card->Level() - 1);
        return ones;
    };
    const auto stage = [this](const std::string& firstRow) {
        StartWithBoard({firstRow, "# # 1 2 # #", "# # 3 4 # #"}, [] { Settings::SetCurrentLevel(100); });
        game->Wait(1.5);
    };

    // The merge earns a cell, which opens only when the popup for the new cannon is closed.
    for (const int frames : {0, 3, 10, 60}) {
        stage("# # 5 5 # #");
        game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
        interruptAfter(frames);
        EXPECT_GE(worth(), 47) << frames;
        EXPECT_EQ(Board::Instance().MaxPossibleLevel(), Board::Instance().MaxCardLevel()) << frames;
    }

    stage("# # 12 5m # #");
    game->Tap(Driver::Cell(0, 3));
    game->Wait(2);
    TapUi("LuckyBoxController.ClickedButtonUpgrade");
    interruptAfter(60);
    // The upgrade is not earned while the ad is still running, so the row must be back as it was.
    EXPECT_EQ(BoardRows()[0], "# # 12 5m # #") << "under the ad";

    HUD1::instance->ShowCollectGoldPopup(1e9);
    // Covers the gold popup before its gold is taken; the gold must be in the balance after the
    // restart all the same.
    HUD1::instance->ShowNotification("", "", false);
    interruptAfter(30);
    EXPECT_GE(Gold(), 1e9) << "from a popup under another";

    StartWithCannon(12, 0, 700);
    Tap("BottomBanner.ShowGemShopPopup");
    Tap("ChestView.OnClickShowChestPopup#2");
    TapUi("ChestPopup.OnClickBuy");
    // The amount that the chest gave is noted now, so that the restarted game can be held to it.
    const double gold = Gold();
    interruptAfter(1);
    int pieces = 0;
    // Adds up the pieces of all levels, so it does not matter which ones the chest gave. With the
    // gems gone, the gold, the relics and the pieces must all have been saved, one frame after the
    // purchase.
    for (int level = 2; level <= Constants::MAX_PIECE_LEVEL; ++level) pieces += PieceOf(level).CurrentPieces();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(gold > 0 && Gold() == gold && PreslessData::Instance().Relics() > 0 && pieces > 0);
}

}  // namespace
