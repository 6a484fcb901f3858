/*
 * Checks against a real folder that a set of file changes is visible in the process at once and
 * reaches the disk whole or not at all. Commit writes a record, saves.commit, before it renames
 * new contents into place, so a later start can finish a set that was cut off. The tests break
 * that path with a hook that throws at a chosen step, or plant records and leftovers by hand, then
 * restart and compare the folder. The helpers of the fixture read options.dataDir directly, so
 * they show the disk and not the view of an open transaction.
 */
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/Files.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// A start clears leftovers such as "d.tmp" for these names. "dd", "notes" and "pref" are left out
// on purpose by the tests that use them, so adding a name here changes what those tests expect to
// survive.
const Files::Own OWN_FILES{"a", "b", "c", "d", "e"};

// 64-bit FNV-1a, which has to agree with the check the engine writes into its records. The cast
// matters where char is signed: a byte such as 0xff would otherwise be sign-extended and flip the
// upper bits too. No bytes at all give the starting value.
uint64_t CheckOf(const std::string& bytes) {
    uint64_t check = 14695981039346656037ull;
    for (const char byte : bytes) check = (check ^ uint8_t(byte)) * 1099511628211ull;
    return check;
}

// A record as a set writes it, complete and checked, of whatever lines a test wants in it.
std::string RecordOf(const std::string& lines) {
    // The check covers the lines before "end", not the end line itself, and is padded to 16 hex
    // digits. The final newline is part of a whole record.
    return lines + fmt::format("end {:016x}\n", CheckOf(lines));
}

class FilesTest : public EngineTest {
protected:
    // As the disk holds it, past whatever a transaction has prepared.
    std::string OnDisk(const std::string& name) const {
        // A missing file gives "(none)" and an empty one "", so joined results such as
        // "oldold(none)" tell the two apart.
        std::ifstream stream(options.dataDir / name, std::ios::binary);
        return stream ? std::string(std::istreambuf_iterator(stream), {}) : "(none)";
    }

    void Put(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the next step of a test looks for them. An existing file is overwritten.
        std::ofstream(options.dataDir / name, std::ios::binary) << bytes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(options.dataDir)) names.push_back(file.path().filename());
        // A directory iterator promises no order, so the names are sorted to compare with a fixed
        // list. The engine's own log lies in the same folder and is taken out.
        std::ranges::sort(names);
        std::erase(names, "quorvant.log");
        return names;
    }
};

TEST_F(FilesTest, ATransactionIsSeenAtOnceWithinTheProcessAndReachesTheDiskWholeOrNotAtAll) {
    Put("kept", "old");
    Put("gone", "old");
    const auto prepare = [&] {
        Files::Replace(folder / "kept", "new");
        Files::Remove(folder / "gone");
        Files::Replace(folder / "made", "new");
    };
    {
        Files::Transaction files(folder.Path());
        prepare();
        EXPECT_EQ(Files::Read(folder / "kept"), "new");
        // A removal that is only prepared already hides the file from both calls, though the disk
        // still has it.
        EXPECT_FALSE(Files::Exists(folder / "gone") || Files::Read(folder / "gone"));
        EXPECT_TRUE(Files::Exists(folder / "made"));
        EXPECT_EQ(OnDisk("kept") + OnDisk("gone") + OnDisk("made"), "oldold(none)");
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"gone", "kept"})) << "dropped without a commit";

    {
        Files::Transaction outer(folder.Path());
        prepare();
        {
            // A transaction opened inside another joins it: its Commit writes nothing by itself
            // and leaves the decision to the outer one.
            Files::Transaction joined(folder.Path());
            Files::Replace(folder / "more", "new");
            joined.Commit();
        }
        // A joined part that is left without a Commit spoils the whole set, even if its exception
        // is caught. The outer Commit must then throw, or half of the changes would be saved.
        try {
            Files::Transaction joined(folder.Path());
            throw std::runtime_error("a part that failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_THROW(outer.Commit(), std::runtime_error);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"gone", "kept"})) << "a part failed";

    {
        Files::Transaction files(folder.Path());
        prepare();
        files.Commit();
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "made"}));
    EXPECT_EQ(OnDisk("kept") + OnDisk("made"), "newnew");
}

TEST_F(FilesTest, AStartFinishesARecordedSetAndThrowsAwayWhatWasOnlyPrepared) {
    Put("a", "old");
    Put("b", "old");
    Put("c", "old");
    std::string record;
    // Fails the rename onto "b", after "a" has been renamed and before "c" is removed, which
    // leaves "newoldold" on the disk. The record is copied first, as it is whole at that moment
    // and is needed again further down.
    Files::SetHook([&](Files::Step step, const Files::Path& file) {
        if (step != Files::Step::Rename || file.filename() != "b") return;
        record = OnDisk(std::string(Files::Transaction::RECORD_NAME));
        throw std::system_error(EIO, std::generic_category());
    });
    {
        Files::Transaction files(folder.Path());
        Files::Replace(folder / "a", "new");
        Files::Replace(folder / "b", "new");
        Files::Remove(folder / "c");
        // Does not throw although a rename failed: the record is already on the disk, so the set
        // counts as made and the next start completes it.
        files.Commit();
    }
    EXPECT_TRUE(log.Has("finished at the next start"));
    EXPECT_EQ(OnDisk("a") + OnDisk("b") + OnDisk("c"), "newoldold");

    // The leftovers differ by small details. "d.tmp", its numbered "damaged" form and an ending of
    // six letters or digits are cleared, while "note" with four letters, "x" in place of a number
    // and the unlisted "dd" must survive.
    Put("d.tmp", "from a set that was never recorded");
    Put("d.damaged.2.tmp", "from a set that was never recorded");
    Put("d.damaged.tmp", "from a set that was never recorded");
    Put("d.tmp.a1B2c3", "being written");
    Put("saves.commit.tmp.Zz09aB", "being written");
    Put("d.tmp.note", "nobody's business");
    Put("notes.tmp", "nobody's business");
    Put("dd.tmp", "nobody's business");
    Put("d.notes.tmp", "nobody's business");
    Put("d.damaged.x.tmp", "nobody's business");
    fs::create_directories(folder / "c.tmp" / "inside");  // which would fail every save of "c"
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c.tmp.damaged", "d.damaged.x.tmp", "d.notes.tmp",
                                                 "d.tmp.note", "dd.tmp", "notes.tmp"}));
    EXPECT_TRUE(fs::is_directory(folder / "c.tmp.damaged" / "inside"));
    for (const char* name : {"c.tmp.damaged", "d.damaged.x.tmp", "d.notes.tmp", "d.tmp.note", "dd.tmp", "notes.tmp"}) {
        fs::remove_all(folder / name);
    }
    EXPECT_EQ(OnDisk("a") + OnDisk("b"), "newnew");

    // The record of a finished set can come back after a power cut, and must not take in a later set.
    Put(std::string(Files::Transaction::RECORD_NAME), record);
    // The old record asks for "a" with the check of "new", which "a" already has. The content
    // "newer" does not fit that check, so it must be thrown away and not renamed over "a".
    Put("a.tmp", "newer");
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(OnDisk("a"), "new");

    // Starting on a half-finished set would mix two saves.
    Files::SetHook([](Files::Step step, const Files::Path& file) {
        // This hook stays in place, so the rename fails in Commit, which leaves the record behind,
        // and again in Recover, which then has to stop the start.
        if (step == Files::Step::Rename && file.filename() == "e")
            throw std::system_error(EROFS, std::generic_category());
    });
    {
        Files::Transaction files(folder.Path());
        Files::Replace(folder / "e", "new");
        files.Commit();
    }
    EXPECT_THROW(Files::Transaction::Recover(folder.Path()), FatalError);
}

TEST_F(FilesTest, ARecordThatIsNotWholeOrNamesFilesElsewhereIsSetAsideAndTouchesNothing) {
    options.dataDir = folder / "data";  // so that what lies beside it is the test's too
    fs::create_directory(options.dataDir);
    // The check is that of "new" whatever the name, so a line is good only if the content waiting
    // under the temporary name is "new" as well.
    const auto prepared = [&](const std::string& name) {
        return fmt::format("replace {:016x} {}\n", CheckOf("new"), name);
    };
    // None of them the game's to remove, nor anything it would make.
    const char* const oddThings[] = {"a.notes.tmp", "e.tmp.damaged", "folder", "notes.tmp", "pipe"};
    // Runs anew for each case, since the loop removes these at its end. The folder "e.tmp" stands
    // where a new content for "e" would lie, and the start moves it to "e.tmp.damaged", the name
    // listed above.
    const auto putOddThings = [&] {
        fs::create_directories(options.dataDir / "folder" / "inside");
        fs::create_directory(options.dataDir / "e.tmp");
        mkfifo((options.dataDir / "pipe").c_str(), 0600);
        Put("notes.tmp", "theirs");
        Put("a.notes.tmp", "theirs");
    };
    const std::string whole = prepared("a") + prepared("b") + "remove c\n";
    // The first cases are broken as text. "altered" swaps six letters after the check was taken,
    // so the check no longer fits. Most of the later ones carry a correct check and must be
    // refused for what they name. They begin with the good lines for "a", "b" and "c", which shows
    // that one bad line voids the whole record.
    const std::pair<const char*, std::string> cases[] = {
        {"cut at a line end", whole.substr(0, whole.find('\n') + 1)},
        {"cut before its end", RecordOf(whole).substr(0, RecordOf(whole).size() - 1)},
        {"altered", RecordOf(whole).replace(whole.find("remove"), 6, "rename")},
        {"junk", "\x01\xff not a record"},
        {"empty", ""},
        {"a removal elsewhere", RecordOf(whole + "remove ../victim\n")},
        {"an absolute path", RecordOf(whole + "remove " + (folder / "elsewhere").string() + "\n")},
        {"a replacement elsewhere", RecordOf(whole + prepared("../target"))},
        {"a new content that is gone", RecordOf(whole + prepared("d"))},
        {"a file named twice", RecordOf(whole + prepared("a"))},
        {"a removal and a replacement of one file", RecordOf(whole + prepared("c"))},
        {"a removal of a folder", RecordOf(whole + "remove folder\n")},
        {"a replacement of a folder", RecordOf(whole + prepared("folder"))},
        {"a removal of a pipe", RecordOf(whole + "remove pipe\n")},
        {"a new content that is a folder", RecordOf(whole + prepared("e"))},
        {"cut short, naming another's file", whole + prepared("notes")},
    };
    for (const auto& [what, record] : cases) {
        SCOPED_TRACE(what);
        putOddThings();
        for (const char* name : {"a", "b", "c"}) Put(name, "old");
        // Gives the case that both removes and replaces "c" a matching new content, so that it is
        // not refused merely because the content is missing. "../target.tmp" below serves the same
        // end.
        Put("c.tmp", "new");
        for (const char* name : {"a.tmp", "b.tmp"}) Put(name, "new");
        for (const char* name : {"../victim", "../elsewhere", "../target"}) Put(name, "theirs");
        Put("../target.tmp", "new");
        Put(std::string(Files::Transaction::RECORD_NAME), record);
        log.Clear();

        EXPECT_NO_THROW(Restart());
        EXPECT_EQ(OnDisk("a") + OnDisk("b") + OnDisk("c"), "oldoldold");
        EXPECT_EQ(OnDisk("../victim") + OnDisk("../elsewhere") + OnDisk("../target") + OnDisk("../target.tmp"),
                  "theirstheirstheirsnew");
        EXPECT_EQ(OnDisk("notes.tmp") + OnDisk("a.notes.tmp"), "theirstheirs");
        std::vector<std::string> expected{"a", "a.notes.tmp", "b", "c", "e.tmp.damaged", "folder", "notes.tmp", "pipe"};
        // Appending keeps the list sorted, as "saves.commit.damaged" comes after "pipe". Names
        // returns a sorted list, so the order counts here.
        if (!record.empty()) expected.push_back("saves.commit.damaged");  // an empty one holds nothing to keep
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(log.Count("The record of the last save is damaged"), 1);
        // Frees the name for the next case, which would otherwise find it taken and get a numbered
        // one.
        fs::remove(options.dataDir / "saves.commit.damaged");
        for (const char* name : oddThings) fs::remove_all(options.dataDir / name);
    }

    // Found in the midst of the game, it keeps no later set from being made.
    Put(std::string(Files::Transaction::RECORD_NAME), "junk");
    {
        // Opening the transaction is what meets the junk and moves it aside, before the new set
        // needs the record's name.
        Files::Transaction files(options.dataDir);
        Files::Replace(options.dataDir / "a", "newer");
        files.Commit();
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c", "saves.commit.damaged"}));
    EXPECT_EQ(OnDisk("a"), "newer");

    // A whole record whose first change is already made goes on with the rest.
    Put(std::string(Files::Transaction::RECORD_NAME), RecordOf(whole));
    // "a" has its new content and no "a.tmp" is left, as after a cut between the two renames. The
    // check of "a" itself shows that its line is done, so "b" is still replaced and "c" removed.
    Put("a", "new");
    Put("b.tmp", "new");
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "saves.commit.damaged"}));
    EXPECT_EQ(OnDisk("a") + OnDisk("b"), "newnew");
}

// None can be read as a record, and each is kept as it is, beside what was set aside before.
TEST_F(FilesTest, WhateverLiesUnderTheRecordsNameIsSetAsideWithoutBlockingTheStart) {
    const fs::path record = folder / Files::Transaction::RECORD_NAME;
    Put("a", "old");
    // Takes the first two names for setting aside, so ".3" is the next one free. The second is a
    // link to nothing, which a test that follows links would call free and a rename would then
    // destroy.
    fs::create_directories(folder / "saves.commit.damaged" / "inside");
    fs::create_symlink("gone", folder / "saves.commit.damaged.2");
    // A plain read of the pipe would wait for a writer that never comes. The link leads to a
    // record that is whole and fits "a.tmp", so if it were followed, "a" would turn into "new".
    const std::tuple<const char*, fs::file_type, std::function<void()>> cases[] = {
        {"a folder", fs::file_type::directory, [&] { fs::create_directories(record / "inside"); }},
        {"a pipe", fs::file_type::fifo, [&] { mkfifo(record.c_str(), 0600); }},
        {"a link to a record", fs::file_type::symlink,
         [&] {
             Put("elsewhere", RecordOf(fmt::format("replace {:016x} a\n", CheckOf("new"))));
             fs::create_symlink("elsewhere", record);
         }},
    };
    for (const auto& [what, type, put] : cases) {
        SCOPED_TRACE(what);
        Put("a.tmp", "new");
        put();
        log.Clear();

        EXPECT_NO_THROW(Restart());
        const fs::path aside = folder / "saves.commit.damaged.3";
        EXPECT_EQ(fs::symlink_status(aside).type(), type) << "kept as it was";
        // Looks at the name itself and not through a link, so a link left behind would be noticed
        // even with its target gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
        EXPECT_TRUE(fs::is_directory(folder / "saves.commit.damaged" / "inside"));
        EXPECT_TRUE(fs::is_symlink(folder / "saves.commit.damaged.2"));
        EXPECT_EQ(log.Count("The record of the last save is damaged"), 1);
        EXPECT_TRUE(log.Has("set aside as saves.commit.damaged.3")) << log.Text();
        EXPECT_EQ(OnDisk("a"), "old");
        // Makes ".3" free again, as the next case expects the same name.
        fs::remove_all(aside);
        fs::remove(folder / "elsewhere");
    }
}

TEST_F(FilesTest, ARecordIsLoggedAsSetAsideOnlyOnceItIs) {
    Put(std::string(Files::Transaction::RECORD_NAME), "junk");
    // For a rename the hook is given the new name, so this refuses setting the record aside and
    // nothing else.
    Files::SetHook([](Files::Step step, const Files::Path& file) {
        if (step == Files::Step::Rename && file.filename() == "saves.commit.damaged")
            throw std::system_error(EACCES, std::generic_category(), "Cannot replace " + file.string());
    });
    try {
        Files::Transaction files(folder.Path());
        ADD_FAILURE() << "the record stayed where it was";
    } catch (const std::system_error& error) {
        // The error has to carry both the damage and the reason why the record could not be moved,
        // as the log has no word of its being set aside.
        EXPECT_THAT(error.what(), testing::HasSubstr("The record of the last save is damaged (it is cut short)"));
        EXPECT_THAT(error.what(), testing::HasSubstr("Cannot replace"));
    }
    EXPECT_FALSE(log.Has("set aside")) << log.Text();
    EXPECT_EQ(OnDisk(std::string(Files::Transaction::RECORD_NAME)), "junk");

    Files::SetHook({});
    // An empty record is simply removed: the warning about the damage is still due, but no copy is
    // announced.
    Put(std::string(Files::Transaction::RECORD_NAME), "");
    Restart();
    EXPECT_FALSE(log.Has("set aside")) << "an empty record holds nothing to keep";
    EXPECT_TRUE(log.Has("The record of the last save is damaged")) << log.Text();
}

TEST_F(FilesTest, ASetCountsOnceTheFolderHasTakenItsRecord) {
    Put("a", "old");
    // Makes one flush fail, counted from the moment the hook is set, and lets the others through.
    // The count lives in the hook, which is why the lambda is mutable and each call starts again
    // from one.
    const auto failFlush = [](int which) {
        Files::SetHook([which, flushes = 0](Files::Step step, const Files::Path&) mutable {
            if (step == Files::Step::Flush && ++flushes == which)
                throw std::system_error(ENOSPC, std::generic_category());
        });
    };
    bool made = false;
    const auto prepare = [&] {
        Files::Replace(folder / "a", "new");
        // The callback marks the moment at which the set counts. It must stay silent when the
        // record fails and run when only the later flush does.
        Files::WhenMade(folder / "a", [&] { made = true; });
    };

    failFlush(1);  // of the record
    {
        Files::Transaction files(folder.Path());
        prepare();
        EXPECT_THROW(files.Commit(), std::system_error);
    }
    EXPECT_FALSE(made);
    // Neither the record nor "a.tmp" may remain, or the next start could make a set whose Commit
    // has reported failure.
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    EXPECT_EQ(OnDisk("a"), "old");

    failFlush(2);  // of the renames: the set is made, and its record stays until a flush has taken them
    {
        Files::Transaction files(folder.Path());
        prepare();
        EXPECT_NO_THROW(files.Commit());
    }
    EXPECT_TRUE(made);
    EXPECT_TRUE(log.Has("may not outlast a power cut"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "saves.commit"}));
    Files::SetHook({});
    Restart();
    // The start finds the changes already made, so all that is left to do is remove the record.
    EXPECT_EQ(Names(), std::vector<std::string>{"a"});
    EXPECT_EQ(OnDisk("a"), "new");
}

// Made while the game runs, where a start would have removed them. A reader keeps the pipe from holding up a write
// that opens it.
TEST_F(FilesTest, ANewContentIsNeverWrittenThroughWhatLiesUnderItsTemporaryName) {
    Put("../outside", "not the game's");
    int reader = -1;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a link outside", [](const fs::path& name) { fs::create_symlink("../outside", name); }},
        {"a pipe",
         [&](const fs::path& name) {
             ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
             reader = open(name.c_str(), O_RDONLY | O_NONBLOCK);
         }},
    };
    for (const auto& [what, put] : cases) {
        // Alone, Replace writes at once. In a set, the content waits until Commit, which also
        // writes the record, so the second planted name comes into play.
        for (const bool alone : {true, false}) {
            SCOPED_TRACE(std::string(what) + (alone ? ", alone" : ", in a set"));
            put(folder / "pref.tmp");
            put(folder / fs::path(Files::Transaction::RECORD_NAME).concat(".tmp"));
            std::optional<Files::Transaction> files;
            if (!alone) files.emplace(folder.Path());
            EXPECT_NO_THROW(Files::Replace(folder / "pref", "new"));
            if (files) {
                EXPECT_NO_THROW(files->Commit());
            }
            // Ends the transaction before the folder is inspected, so that what it clears up at
            // its end is gone too.
            files.reset();
            if (reader >= 0) close(std::exchange(reader, -1));

            EXPECT_EQ(OnDisk("pref"), "new");
            EXPECT_EQ(OnDisk("../outside"), "not the game's");
            fs::remove(folder / "pref");
            for (const std::string& name : Names()) {
                // What was planted may still lie there, but no record or other file may. It is
                // removed so that the next round can plant the same names again.
                EXPECT_TRUE(name.ends_with(".tmp")) << name << " is left over";
                fs::remove(folder / name);
            }
        }
    }
}

// What a kill between the write of a passing file, such as the shared picture, and its rename left.
TEST_F(FilesTest, AStartRemovesWhatAWriteIntoTheTemporaryFolderLeft) {
    const fs::path temporary = folder / "temp";
    // Its name has the six-character ending of a leftover, but it is a folder and must stay.
    fs::create_directories(temporary / "kept.Zz9Yy8");
    // In this folder the ending alone decides, as none of these names is listed in OWN_FILES:
    // "share.png.Ab12Cd" goes, while "share.png.a1" is too short and stays.
    for (const char* name :
         {"share.png.Ab12Cd", "Flickr-Image.tmp.x9Y8z7", "share.png", "share.png.tmp", "share.png.a1"})
        std::ofstream(temporary / name) << "bytes";
    // The link is removed like any leftover, without touching the file it points to.
    fs::create_symlink("../../outside", temporary / "share.png.QwErTy");
    Put("../outside", "not the game's");

    Restart();
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(temporary)) names.push_back(file.path().filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept.Zz9Yy8", "share.png", "share.png.a1", "share.png.tmp"}));
    EXPECT_EQ(OnDisk("../outside"), "not the game's");
}

}  // namespace
