/*
 * Puts pipes, folders and links where the engine wants to write its log or the metrics journal,
 * and checks that they are moved aside and that nothing outside the data folder changes. Each
 * round ends the engine, rebuilds the data folder with one obstacle, restarts, writes and ends the
 * engine again before looking at the files. The file "outside", beside the data folder, shows by
 * its content whether something was written through a link.
 */
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sdk/GameMetricsJournal.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class CappedFileTest : public EngineTest {
protected:
    CappedFileTest() {
        options.dataDir = folder / "data";  // so that what lies beside it is the test's too
        Put("outside", "theirs");
    }

    std::string Content(const fs::path& name) const {
        std::ifstream stream(folder / name, std::ios::binary);
        // "(none)" tells a file that can't be opened from an empty one.
        return stream ? std::string(std::istreambuf_iterator(stream), {}) : "(none)";
    }

    void Put(const fs::path& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    static void Journal(const std::string& id) { GameMetricsSdk::Current().DesignEvent(id, std::nullopt); }
};

// The log opens as the engine starts, and a journal with its first entry.
TEST_F(CappedFileTest, AFolderPipeOrLinkUnderTheLogsOrAJournalsNameIsSetAsideAndNothingOutsideIsWritten) {
    int reader = -1;
    const std::tuple<const char*, fs::file_type, std::function<void(const fs::path&)>> kinds[] = {
        {"a pipe that nobody reads", fs::file_type::fifo, [](const fs::path& file) { mkfifo(file.c_str(), 0600); }},
        {"a pipe that is read", fs::file_type::fifo,
         [&](const fs::path& file) {
             mkfifo(file.c_str(), 0600);
             // Opening without blocking returns at once though nobody writes yet. With a reader
             // present, a writer could open the pipe and its bytes would go in unnoticed.
             reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);
         }},
        {"a folder", fs::file_type::directory, [](const fs::path& file) { fs::create_directories(file / "inside"); }},
        {"a link to a file outside", fs::file_type::symlink,
         [&](const fs::path& file) { fs::create_symlink(folder / "outside", file); }},
        {"a link to nothing outside", fs::file_type::symlink,
         [&](const fs::path& file) { fs::create_symlink(folder / "made", file); }},
        {"a second name of a file outside", fs::file_type::regular,
         [&](const fs::path& file) { fs::create_hard_link(folder / "outside", file); }},
    };
    for (const std::string name : {"quorvant.log", GameMetricsJournal::FILE_NAME}) {
        for (const auto& [what, type, put] : kinds) {
            SCOPED_TRACE(name + ", " + what);
            // The engine has to end before its folder is removed, and the obstacle must be in
            // place before Restart, which opens the log.
            engine.reset();
            fs::remove_all(options.dataDir);
            fs::create_directory(options.dataDir);
            put(options.dataDir / name);
            log.Clear();

            Restart();
            Journal("probe");
            Log::Info("probe");
            engine.reset();

            // symlink_status looks at the link itself, so a link moved aside still counts as a
            // link, even one that leads nowhere.
            EXPECT_EQ(fs::symlink_status(options.dataDir / (name + ".damaged")).type(), type) << "kept as it was";
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(options.dataDir / name)));
            EXPECT_NE(Content(fs::path("data") / name).find("probe"), std::string::npos);
            EXPECT_EQ(log.Count("set aside as " + name + ".damaged"), 1) << log.Text();
            EXPECT_NE(Content("data/quorvant.log").find("set aside as " + name + ".damaged"), std::string::npos)
                << "the line reaches the log";
            EXPECT_EQ(Content("outside"), "theirs");
            // Writing through the link to nothing would have created this file.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "made")));
            if (reader >= 0) {
                char byte;
                // 0 means an empty pipe without a writer and -1 that nothing can be read now; one
                // byte read would mean something was written.
                EXPECT_LE(read(reader, &byte, 1), 0) << "written into the pipe";
                // Resetting to -1 keeps the later rounds, which open no pipe, from reading a
                // closed descriptor.
                close(std::exchange(reader, -1));
            }
        }
    }
}

// Past its cap a journal becomes "<name>.old", whatever lay under that name.
TEST_F(CappedFileTest, AFolderOrLinkUnderTheOldNameKeepsNoJournalFromGoingOn) {
    // Appended rather than joined from a temporary string, where GCC 12 warns of a copy out of bounds that cannot be.
    fs::path old = options.dataDir / GameMetricsJournal::FILE_NAME;
    // += extends the file name itself, where / would add a folder level.
    old += ".old";
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"a folder", [&] { fs::create_directories(old / "inside"); }},
        {"a link to a file outside", [&] { fs::create_symlink(folder / "outside", old); }},
    };
    for (const auto& [what, put] : kinds) {
        SCOPED_TRACE(what);
        engine.reset();
        fs::remove_all(options.dataDir);
        fs::create_directory(options.dataDir);
        put();
        log.Clear();

        Restart();
        Journal("first");
        // 100 entries of 4000 characters, 400,000 in all, must pass the cap once. A second change
        // of files would replace the old journal and lose "first", which is looked for there
        // below.
        for (int entry = 0; entry < 100; ++entry) Journal(std::string(4000, 'x'));
        Journal("last");
        engine.reset();

        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(old)));
        EXPECT_NE(Content(fs::path("data") / old.filename()).find("first"), std::string::npos);
        EXPECT_NE(Content(fs::path("data") / GameMetricsJournal::FILE_NAME).find("last"), std::string::npos);
        // The obstacle gives way a single time, and the journal then takes the ".old" name as a
        // regular file.
        EXPECT_EQ(log.Count("set aside as " + old.filename().string() + ".damaged"), 1) << log.Text();
        EXPECT_EQ(Content("outside"), "theirs");
    }
}

}  // namespace
