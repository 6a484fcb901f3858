/*
 * Checks that GlobalStatus keeps its flags as bits of one eight-byte word in status.dat and writes
 * them as soon as a setter runs. The tests put bytes into the file or call the setters, then
 * compare the file with the flags read back. Instance() keeps what it has loaded, so a file
 * changed behind its back needs Restart or Load.
 */
#include "game/startup/GlobalStatus.h"
#include "platform/device/Files.h"
#include "support/EngineTest.h"

using namespace std::string_literals;

class GlobalStatusTest : public EngineTest {
protected:
    const std::filesystem::path file = folder.Path() / "status.dat";
};

TEST_F(GlobalStatusTest, EachFlagReachesTheFileAtOnce) {
    EXPECT_FALSE(GlobalStatus::Instance().BitSet(~0ull));
    EXPECT_EQ(Files::Read(file), "");

    GlobalStatus::Instance().SetPrestigeError(true);
    GlobalStatus::Instance().SetSaveDataError(true);
    // The prestige flag is bit 0 and the save error bit 1, so both give 1 + 2 = 3, lowest byte
    // first. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(Files::Read(file), "\3\0\0\0\0\0\0\0"s);

    Restart();
    GlobalStatus::Instance().SetSaveDataError(false);
    EXPECT_TRUE(GlobalStatus::Instance().PrestigeError());
    EXPECT_EQ(Files::Read(file), "\1\0\0\0\0\0\0\0"s);
}

TEST_F(GlobalStatusTest, TheOldFormatIsReadAndReplacedByTheNextSave) {
    Files::Copy(Fixture("legacy/status.dat"), file);
    EXPECT_TRUE(GlobalStatus::Instance().PrestigeError());
    // Reading alone must leave the old file as it is; the setter below replaces it with eight
    // bytes.
    EXPECT_EQ(Files::Read(file), Files::Read(Fixture("legacy/status.dat")));

    GlobalStatus::Instance().SetPrestigeError(false);
    EXPECT_EQ(Files::Read(file)->size(), 8);
}

TEST_F(GlobalStatusTest, AShortFileMeansNoFlagsAndOfALongerOneTheFirstWordCounts) {
    Files::Replace(file, "\7\7\7");
    EXPECT_FALSE(GlobalStatus::Instance().BitSet(~0ull));
    EXPECT_TRUE(log.Has("Exception reading GlobalStatus"));

    Files::Replace(file, "\1\0\0\0\0\0\0\0\7\7"s);
    GlobalStatus::Instance().Load();
    // Only the first eight bytes count, giving 1.
    EXPECT_TRUE(GlobalStatus::Instance().PrestigeError());
    EXPECT_FALSE(GlobalStatus::Instance().SaveDataError());
}
