/*
 * Holds cloud snapshots to what they must keep on their way to bytes and back. The tests build a
 * Data from a fixture file or from the running stores, pass it through the byte forms or a backup
 * on disk, and read it again. Failures are staged through Files::SetHook, which can throw at a
 * chosen step of a write. Signatures are checked against peer::Sign.
 */
#include <fstream>

#include "backend/BackendPeer.h"
#include "backend/CloudSave.h"
#include "economy/achievements/AchievementSystem.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "game/startup/App.h"
#include "game/startup/GameSave.h"
#include "platform/crypto/Gzip.h"
#include "support/RulesTest.h"

namespace {

using Data = CloudSave::Data;
using CloudSaveTest = RulesTest;

TEST_F(CloudSaveTest, ReadsAStoredSnapshotToItsValues) {
    std::ifstream file(Fixture("midgame/data-combined.dat"), std::ios::binary);
    const Data data = Data::FromZippedStream(file).value();
    const Fields expected = {{"gold", "0"},
                             {"gem", "420"},
                             {"level", "57"},
                             {"topLevel", "83"},
                             {"timeStamp", "17910000000000000"},
                             {"deviceId", "gerät-機器-01"},
                             {"dataVersion", "2"},
                             {"os", "android"},
                             {"versionCode", std::to_string(App::VersionCode())},
                             {"context", "Prestige"}};
    EXPECT_EQ(data.GetMetadata(), expected);
    // The metadata gives gold as "0" while this store holds 123456.75 under KEY_COINS, so neither
    // figure can stand in for the other.
    EXPECT_EQ(data.settingData->Find("KEY_COINS")->As<double>(), 123456.75);
    EXPECT_EQ(data.achievementData->Find("achievement_merge")->As<Achievement::PersistentData>().current.Value(), 640);
    EXPECT_TRUE(data.persistentData->Find("_puzzle_"));
    EXPECT_TRUE(data.preslessData->Find("__PrimitiveWrapper__"));
}

TEST_F(CloudSaveTest, ABackupHoldsTheStoresAsTheyAreWhenWrittenAndIsNeverHalfReplaced) {
    GameSave::Run();
    const Data data = CloudSave::GetData();
    CloudSave::Backup(data);
    SettingDataStorage::Instance().SetInt("later", 7);
    // The data was taken before "later" was set, yet the key is expected in this backup. A Data
    // thus follows the live stores, and their content is fixed only when it is written.
    const std::string signature = CloudSave::Backup(data);

    // Throwing at the rename stops the write at its last moment, when the new content is ready but
    // the old file still stands. The file must then still be the second backup.
    Files::SetHook([](Files::Step step, const auto&) {
        if (step == Files::Step::Rename) throw std::runtime_error("The disk is full");
    });
    EXPECT_THROW(CloudSave::Backup(Data()), std::runtime_error);

    const std::string bytes = Files::Read(folder.Path() / "data-combined.dat").value();
    // The returned signature covers the zipped bytes exactly as they lie on disk, not the snapshot
    // before compression.
    EXPECT_EQ(signature, peer::Sign(bytes));
    EXPECT_TRUE(Data::FromZippedBytes(bytes).value().settingData->Find("later"));

    CloudSave::DeleteBackup();
    // The second call finds no file and must pass without an exception.
    CloudSave::DeleteBackup();
    EXPECT_FALSE(Files::Exists(CloudSave::DataPath()));
}

// Its own write of the achievements would take the place of what the unfinished save prepared for them.
TEST_F(CloudSaveTest, TakingASnapshotBesideAnUnfinishedSaveLetsItBeFinished) {
    GameSave::Run();
    Kestrom::Settings::SetCoin(500);
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::MergeCard, 1);
    // The record itself may be renamed into place, but no other file may. That leaves a
    // transaction that is recorded and not carried out, which the next start has to finish.
    Files::SetHook([](Files::Step step, const Files::Path& file) {
        if (step == Files::Step::Rename && file.filename() != Files::Transaction::RECORD_NAME) {
            throw std::runtime_error("The disk is full");
        }
    });
    GameSave::Run();
    Files::SetHook({});
    ASSERT_TRUE(Files::Exists(folder / Files::Transaction::RECORD_NAME));

    // This changes the achievements after the save was prepared, so the snapshot meets progress
    // that is newer than the unfinished files.
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::MergeCard, 1);
    CloudSave::GetData();
    StartAgain();
    EXPECT_EQ(Kestrom::Settings::GetCoins(), 500);
    EXPECT_EQ(FilesSetAside(), 0);
}

TEST_F(CloudSaveTest, RefusesWhatIsNoSnapshot) {
    EXPECT_FALSE(Data::FromBytes(Files::Read(Fixture("midgame/data.dat")).value()));
    EXPECT_THROW(Data::FromZippedBytes(Data().GetBytes()), std::runtime_error);

    std::string foreign = Data().GetBytes();
    // Five letters replace five, giving "OtherSave", so the length stays the same and only the
    // name is foreign.
    foreign.replace(foreign.find("CloudSave"), 5, "Other");
    EXPECT_THROW(Data::FromBytes(foreign), StoredDataError);

    std::string padded = Data().GetBytes();
    // The bytes are accepted at their normal size first, which shows that compressing them is not
    // what fails below. One byte over 64 MiB is then refused, however small its zipped form is.
    EXPECT_TRUE(Data::FromZippedBytes(Gzip::Compress(padded)));
    padded.resize((64 << 20) + 1);
    EXPECT_THROW(Data::FromZippedBytes(Gzip::Compress(padded)), std::runtime_error);
}

}  // namespace
