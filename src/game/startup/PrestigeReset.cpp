/*
 * Carries out a prestige in two file transactions. The first saves the old run and commits its
 * copies with the error flag; the second resets the models, writes the new run, removes the copies
 * and clears the flag. Success leads to the scene change, while a failure in either seals the
 * files and ends the process soon after. At the next start Repair reads the flag to decide whether
 * to restore the copies or discard them.
 */
#include "game/startup/PrestigeReset.h"

#include "economy/achievements/AchievementSystem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/prestige/RelicReward.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "game/battle/Formular.h"
#include "game/board/Game.h"
#include "game/board/TapTap.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/ChangeSceneManager.h"
#include "game/startup/GameSave.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/Globals.h"
#include "game/startup/HeldGold.h"
#include "game/startup/KeepAlive.h"
#include "game/startup/SessionSettings.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Guarded.h"
#include "presentation/frames/HUD1.h"

using Kestrom::Settings;

namespace {

constexpr float SECONDS_TO_CRASH = 3;

// Copies that stay behind do no harm: they count only under the flag, which is set together with their new content.
void DiscardBackups() {
    // Guarded because callers reach this on a normal start or while already handling an error,
    // where a failed removal should not take over.
    Guarded("removing the prestige's backups", [] { Globals::RemoveBackupData(Globals::PRESTIGE_EXT); });
}

}  // namespace

void PrestigeReset::DoPrestige() {
    Globals::hud->DismissAllFrames();
    const PrestigeData data = Globals::GetPrestigeData();
    // Taken before the reset, since ResetModels clears the video bonus that this amount depends
    // on.
    const SecuredLong relics = RelicsDue();
    // The reset is tried only once the copies and the flag are committed; without them there would
    // be nothing to go back to.
    if (TryBackUp() && TryReset(data, relics)) {
        Finish(data, relics);
    } else {
        GiveUp();
    }
}

void PrestigeReset::Repair() {
    // The process whose prestige failed still holds the half-reset game in memory, and leaves this to the next one.
    if (Files::Sealed()) return;
    // An unset flag means that the last prestige finished or never got as far as its commit, so
    // the copies are not needed.
    if (!GlobalStatus::Instance().PrestigeError()) return DiscardBackups();

    Logger::Debug("Restoring Last Prestige Error");
    try {
        Files::Transaction files(FileUtils::GetDocumentDirectory());
        PersistentDataStorage::RestoreBackup(Globals::PRESTIGE_EXT);
        PreslessData::RestoreBackup(Globals::PRESTIGE_EXT);
        SettingDataStorage::RestoreBackup(Globals::PRESTIGE_EXT);
        Preferences::RestoreBackup(Globals::PRESTIGE_EXT);
        Globals::RemoveBackupData(Globals::PRESTIGE_EXT);
        Bootstrap::RemoveBackup();
        // Cleared in the same transaction as the restore. Clearing it earlier would let a kill
        // leave a half-restored game that the next start takes for a good one.
        GlobalStatus::Instance().SetPrestigeError(false);
        GlobalStatus::Instance().SetSaveDataError(false);
        files.Commit();
    } catch (const std::exception& error) {
        throw FatalError(Format("Cannot restore the game from before the unfinished prestige: {0}", error));
    }
}

// PowerUpManager stands in for all the models here: it has no instance while a reset has them torn
// down. The seal covers a prestige that failed.
bool PrestigeReset::AllowsSaving() {
    return PowerUpManager::Instance() && !Files::Sealed();
}

void PrestigeReset::CountPrestige() {
    PreslessData& kept = PreslessData::Instance();
    kept.SetPrestigeCount(kept.PrestigeCount() + 1);
    kept.SetLastPrestigeTimeTicks(TimeUtils::CurrentTicks());
}

// Relies on CountPrestige having run, so that the noted number is the new one. The same save then
// writes both sides.
void PrestigeReset::SavePlus() {
    Settings::SetPrestigePlusNumber(PreslessData::Instance().PrestigeCount());
    GameSave::TryRun();
}

void PrestigeReset::ForgetUnsavedPlus() {
    // A note numbered 8 beside a stored count of 7 is dropped, because the relics it speaks of
    // were not saved. With a count of 8 or more it stays, so that the final prestige still
    // subtracts what was paid.
    if (Settings::PrestigePlusNumber() <= PreslessData::Instance().PrestigeCount()) return;
    Settings::SetDidPrestigePlus(false);
    Settings::SetPrestigePlusRelics(0);
    Settings::SetPrestigePlusNumber(0);
}

// What a prestige plus has paid in this run is already left out; the video bonus then applies to
// the remainder only.
SecuredLong PrestigeReset::RelicsDue() {
    const int64_t relics = RelicReward::Unpaid();
    return PreslessData::Instance().EnableVideoBonusMilks() ? RelicReward::WithVideoBonus(relics) : relics;
}

bool PrestigeReset::TryBackUp() {
    try {
        Logger::Debug("Backing up data for Prestige");
        // Saved ahead of the transaction, so the old run is on disk even if making the copies
        // fails.
        Bootstrap::SaveDataImmediately();

        // The flag makes the next start put the copies back, so it reaches the disk with them.
        Files::Transaction files(FileUtils::GetDocumentDirectory());
        // The copies are of memory, and must hold what the save has just written.
        Settings::WithCoinsAdded(HeldGold::Total(), [] { Globals::BackupData(Globals::PRESTIGE_EXT); });
        GlobalStatus::Instance().SetSaveDataError(false);
        GlobalStatus::Instance().SetPrestigeError(true);
        files.Commit();
        return true;
    } catch (const std::exception& error) {
        Logger::ErrorFormat("Prestige Backup Error, Crash Soon: {0}", error);
        // The flag was not committed, so whatever copies exist would not be used.
        DiscardBackups();
        return false;
    }
}

// The new run, the prestige's place among the achievements, the removal of the copies and the cleared flag reach the
// disk as one set: until it is made, the next start puts the copies back.
bool PrestigeReset::TryReset(const PrestigeData& data, SecuredLong relics) {
    try {
        Files::Transaction files(FileUtils::GetDocumentDirectory());
        // The board goes first, so that no auto-merge, routine or cooldown touches models that are
        // being reset.
        StopBoard();
        ResetModels(data, relics);
        AchievementSystem::Instance().TriggerEvent(AchievementEvent::Prestige, 1);
        // Comes after the achievement event, so that the saved achievements include this prestige.
        WriteNewRun();
        Globals::RemoveBackupData(Globals::PRESTIGE_EXT);
        Bootstrap::RemoveBackup();
        GlobalStatus::Instance().SetPrestigeError(false);
        files.Commit();
        return true;
    } catch (const std::exception& error) {
        Logger::ErrorFormat("Prestige Error, Crash Soon: {0} {1}", error, TypeName(typeid(error)));
        return false;
    }
}

void PrestigeReset::StopBoard() {
    Board::ReleaseInstance();
    Globals::game->SetDoingAutoMerge(false);
    Globals::game->StopAllRoutines();
    TapTap::instance->StopCooldown();
}

// Changes memory only; WriteNewRun puts the result on disk. A failure part of the way leaves a
// mixed state in memory, which is why TryReset's caller must then give up and not save.
void PrestigeReset::ResetModels(const PrestigeData& data, SecuredLong relics) {
    PreslessData::Instance().AddRelics(relics);
    PreslessData::Instance().SetEnableVideoBonusMilks(false);
    CountPrestige();

    Settings::Prestige();
    Settings::SetCoin(data.startingGold);
    // Settings::Prestige has already put the race at its beginning, so only a later start level
    // needs setting.
    if (data.startLevel > 1) Settings::SetCurrentRace(data.startLevel, 1, true);
    // This gold belonged to the old run; TryBackUp counted it into the copies through HeldGold.
    SessionSettings::SetPendingOfflineGold(0.0);

    PowerUpManager::Prestige();
    GameData::Prestige();
    ArtifactManager::Prestige();
    PieceManager::Prestige();
    ChestManager::Prestige();
    PersistentDataStorage::Instance().Clear();
}

// Must run inside TryReset's transaction, so that these four saves land together with the cleared
// flag.
void PrestigeReset::WriteNewRun() {
    PersistentDataStorage::Instance().Save();
    PreslessData::Instance().Save();
    Settings::Save();
    AchievementSystem::Instance().Save();
}

void PrestigeReset::Finish(const PrestigeData& data, SecuredLong relics) {
    Logger::Debug("Prestige Finished, removing backup...");
    Logger::DebugFormat("Start level {0}, start gold {1}, bonus relics {2}", data.startLevel, data.startingGold,
                        data.relics);
    Formular::ReleaseInstance();
    ChangeSceneManager::instance->Prestige(double(int64_t(relics)));
}

void PrestigeReset::GiveUp() {
    // Sealing comes first: from here AllowsSaving refuses, and Repair leaves the copies to the
    // next process.
    Files::Seal();
    // Runs on KeepAlive because its object survives scene loads, so a load cannot stop the
    // countdown.
    KeepAlive::instance->StartRoutine(Globals::ScheduleCrash(SECONDS_TO_CRASH));
    ChangeSceneManager::instance->FakePrestige();
}
