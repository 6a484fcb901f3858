#include <fstream>

#include "platform/device/Files.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public EngineTest {
protected:
    // As the disk holds it, past whatever a transaction has prepared.
    std::string OnDisk(const std::string& name) const {
        std::ifstream stream(folder / name, std::ios::binary);
        return stream ? std::string(std::istreambuf_iterator(stream), {}) : "(none)";
    }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder.Path())) names.push_back(file.path().filename());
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
        EXPECT_FALSE(Files::Exists(folder / "gone") || Files::Read(folder / "gone"));
        EXPECT_TRUE(Files::Exists(folder / "made"));
        EXPECT_EQ(OnDisk("kept") + OnDisk("gone") + OnDisk("made"), "oldold(none)");
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"gone", "kept"})) << "dropped without a commit";

    {
        Files::Transaction outer(folder.Path());
        prepare();
        {
            Files::Transaction joined(folder.Path());
            Files::Replace(folder / "more", "new");
            joined.Commit();
        }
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
        files.Commit();
    }
    EXPECT_TRUE(log.Has("finished at the next start"));
    EXPECT_EQ(OnDisk("a") + OnDisk("b") + OnDisk("c"), "newoldold");

    Put("d.tmp", "from a set that was never recorded");
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(OnDisk("a") + OnDisk("b"), "newnew");

    // The record of a finished set can come back after a power cut, and must not take in a later set.
    Put(std::string(Files::Transaction::RECORD_NAME), record);
    Put("a.tmp", "newer");
    Restart();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(OnDisk("a"), "new");

    // Starting on a half-finished set would mix two saves.
    fs::create_directories(folder / "e" / "in the way");
    {
        Files::Transaction files(folder.Path());
        Files::Replace(folder / "e", "new");
        files.Commit();
    }
    EXPECT_THROW(Restart(), FatalError);
}

}  // namespace
