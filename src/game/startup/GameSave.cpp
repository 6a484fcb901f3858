#include "game/startup/GameSave.h"

#include <algorithm>

#include "economy/achievements/AchievementStorage.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"
#include "game/board/Board.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/HeldGold.h"
#include "game/startup/SessionSettings.h"
#include "platform/device/Files.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Guarded.h"

namespace {

// What the whole-game save writes: a start may remove what a kill left of these.
const Files::Own SAVED_FILES{PersistentDataStorage::InstanceName,
                             PreslessData::InstanceName,
                             SettingDataStorage::InstanceName,
                             AchievementStorage::InstanceName,
                             "status.dat",
                             "preferences.json"};

}  // namespace

void GameSave::Run() {
    Logger::Debug("SaveDataImmediately");
    RenewMaskingKeys();

    // Closing a minimised window saves a second time. The absence, which earns offline gold, began at the first.
    const bool wasAway = Engine::Current().Paused() && SessionSettings::GameResumeTimeTicks() <= 0;
    try {
        StoreRecords();
        SessionSettings::ClearSaveDataRequest();
        WriteFiles(wasAway);
    } catch (const std::exception& error) {
        Logger::ErrorFormat("Save data error {0} {1}", error, TypeName(typeid(error)));
        throw;
    }
}

bool GameSave::TryRun() {
    try {
        Run();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GameSave::RenewMaskingKeys() {
    SecuredLong::SetNewKey(SecuredDouble::RandomKey());
    SecuredDouble::SetNewKey(SecuredDouble::RandomKey());
    SecuredInt::SetNewKey(SecuredInt::RandomKey());
}

void GameSave::StoreRecords() {
    PowerUpManager::Instance()->Save();
    ArtifactManager::Instance()->Save();
    PieceManager::Instance()->Save();
    ChestManager::Instance()->Save();
    PersistentDataStorage::Instance().Store(Board::Instance());
    PersistentDataStorage::Instance().Store(GameData::Instance());
    AddTimePlayed();
}

// The resume stamp marks where the time that is not yet counted begins, so it moves on with every save. A paused game
// has no stamp until it resumes: closing a minimised window saves again, and that time was not played.
void GameSave::AddTimePlayed() {
    const int64_t since = SessionSettings::GameResumeTimeTicks();
    if (since <= 0) return;

    const int64_t now = TimeUtils::CurrentTicks();
    PreslessData& data = PreslessData::Instance();
    data.SetTimePlayedTicks(data.TimePlayedTicks() + std::max<int64_t>(0, now - since));
    SessionSettings::SetGameResumeTimeTicks(Engine::Current().Paused() ? 0 : now);
}

void GameSave::WriteFiles(bool wasAway) {
    Files::Transaction files(FileUtils::GetDocumentDirectory());
    GlobalStatus::Instance().Save();
    if (!wasAway) Kestrom::Settings::UpdateLastActiveTime();
    PreslessData::Instance().RollKey();
    // A kill must neither lose the gold that popups hold nor let them offer it again, so the files count it as paid.
    Kestrom::Settings::WithCoinsAdded(HeldGold::Total(), [] {
        PreslessData::Instance().Save();
        PersistentDataStorage::Instance().Save();
        Kestrom::Settings::Save();
    });
    AchievementSystem::Instance().Save();
    files.Commit();
}
