/*
 * Drives the game from load to save: Awake rebuilds formulas and managers, Update pays the first
 * absence of the process and runs requested saves, and the pause, resume and quit hooks handle
 * leaving and coming back. An absence is measured from the stored last active time and turned into
 * gold and cards; the gold waits in SessionSettings until it is collected or banked. The prestige
 * lock, the prestige flag and AllowsSaving each hold back a part of this, because a prestige
 * replaces the board and the formulas.
 */
#include "game/startup/Bootstrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/artifacts/ArtifactManager.h"
#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "economy/chests/ChestManager.h"
#include "economy/offline/OfflineGoldPanel.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeController.h"
#include "foundation/util/TimeUtils.h"
#include "game/battle/Arena.h"
#include "game/battle/DamageCalculator.h"
#include "game/battle/Formular.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "game/board/BoardView.h"
#include "game/board/Game.h"
#include "game/board/TapTap.h"
#include "game/startup/Constants.h"
#include "game/startup/GameConfig.h"
#include "game/startup/GameSave.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/Globals.h"
#include "game/startup/PrestigeReset.h"
#include "game/startup/SessionSettings.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/sdk/SocialSdk.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/Mediation.h"
#include "services/device/Notifications.h"

using Kestrom::Settings;

namespace {

constexpr float MAX_OFFLINE_SECONDS = Constants::MaxOfflineTimeSeconds;
// Added to each rounded-up lap time, which also keeps the divisor of the offline gold above zero
// when a lap takes no time.
constexpr double SECONDS_BETWEEN_LAPS = 0.5;

// Kept outside the component, which wakes at every load of the scene: a member would be true again
// after each reload.
struct Process {
    bool isFirstTimeStart = true;
};

// The arena would play the nearest stage that exists, but a prestige would pay for the saved one. Beating the last
// stage saves the one after it.
void MendImpossibleStage() {
    const int saved = Settings::CurrentLevel();
    // With 100 stages, a saved 150 becomes 101 and a saved 0 becomes 1, while 101 stays as it is.
    const int nearest = std::clamp(saved, 1, LevelData::Instance().levelCount + 1);
    if (nearest == saved) return;
    SettingDataStorage::Instance().Discard(SettingDataStorage::KEY_SECURED_LEVEL, "there is no such stage");
    Settings::SetCurrentLevel(nearest);
}

void SetUpFormulas() {
    Formular& formulas = Formular::Instance();
    formulas.CardDurationBase()->SetValue(GameConfig::Instance().cardDuration);
    formulas.RandomCardChanceBase()->SetValue(GameConfig::Instance().probabilityHaveHighCard);
    // Awake has released the registry, so the permanent doublings have to be switched on again at
    // every load.
    if (Settings::PermanentX2Damage()) formulas.ActivatePermanentX2Damage();
    if (Settings::PermanentX2Gold()) formulas.ActivatePermanentX2Gold();
    if (Settings::PermanentX2LuckyBox()) formulas.ActivatePermanentX2LuckyBox();
}

void StampTimes() {
    // 0 and 1 both count as never stamped.
    if (Settings::LastCardShopVideo() <= 1) Settings::SetLastCardShopVideo(TimeUtils::CurrentSeconds());

    const int64_t now = TimeUtils::CurrentTicks();
    if (PreslessData::Instance().InstallTimeTicks() <= 0) PreslessData::Instance().SetInstallTimeTicks(now);
    // A stamp that is already running stays, since the next save counts the time played from it.
    // Moving it at a reload would lose the play since the last save.
    if (SessionSettings::GameResumeTimeTicks() <= 0) SessionSettings::SetGameResumeTimeTicks(now);
}

// Nothing reads the flag at a start, so a flag that the disk refuses must not keep the game from being saved.
void TrySetSaveDataError(bool value) {
    try {
        GlobalStatus::Instance().SetSaveDataError(value);
    } catch (const std::exception& error) {
        Logger::ErrorFormat("The flag of the save cannot be written: {0}", error);
    }
}

}  // namespace

// Each step relies on those before it.
void Bootstrap::Awake() {
    Formular::ReleaseInstance();
    Board::ReleaseInstance();
    Localizer::InitInstance();
    DamageCalculator::ReleaseInstance();
    ChestManager::ReleaseInstance();
    Globals::CheckRestoreLastPrestigeError();

    MendImpossibleStage();
    Settings::Initialize();
    Kestrom::TimeController::Instance().Synchronize();
    PowerUpManager::InitInstance();
    ArtifactManager::InitInstance();
    PieceManager::InitInstance();
    ChestManager::InitInstance();
    DamageCalculator::InitInstance();
    SetUpFormulas();
    StampTimes();
    Engine::Current().targetFrameRate = Globals::FRAME_RATE;
}

void Bootstrap::Update() {
    // Here and not in Start: the offline cards need a board and a generator that have started.
    if (std::exchange(EngineState<Process>().isFirstTimeStart, false)) DoCheckOfflineBonus();

    // During a prestige the request stays set and is served in a later frame. It is cleared before
    // the save, so a failed save is not tried again every frame; TryRun swallows the exception and
    // play goes on.
    if (SessionSettings::HasSaveDataRequest() && !Globals::IsPrestiging() && PrestigeReset::AllowsSaving()) {
        SessionSettings::ClearSaveDataRequest();
        GameSave::TryRun();
    }
}

void Bootstrap::OnPause() {
    ScheduleNotifications();
    // Also one that another popup covers: its gold may have been paid for with gems.
    for (CollectGoldPopup* const popup : Scene::FindAll<CollectGoldPopup>(Among::All)) {
        if (popup->Listener()) popup->OnPauseGame(true);
    }
    if (!PrestigeReset::AllowsSaving()) return;

    // Lowered only once the save has returned: an exception from it skips the last line and leaves
    // the flag raised.
    TrySetSaveDataError(true);
    SaveDataImmediately();
    TrySetSaveDataError(false);
}

void Bootstrap::OnResume() {
    ClearNotifications();
    DoCheckOfflineBonus();

    const int64_t now = TimeUtils::CurrentTicks();
    SessionSettings::SetLastActiveTimeTicks(now);
    // A save made while paused sets this stamp to 0. Without a new one here, the time played after
    // the return would not be counted.
    SessionSettings::SetGameResumeTimeTicks(now);
    Kestrom::TimeController::Instance().OptionalSynchronize();
    if (SocialSdk::Current().IsInitialized()) SocialSdk::Current().ActivateApp();
}

void Bootstrap::OnQuit() {
    if (!Globals::IsPrestiging()) BankPendingCoins();
}

void Bootstrap::BankPendingCoins() {
    // The pending coins are read before the store is disabled. Nothing is written to disk here, so
    // a save has to follow for the credit to last.
    Settings::AddCoins(Globals::coinStore->PendingCoin());
    Globals::coinStore->Disable();
    OfflineGoldPanel::BonusOfflineCoin(SessionSettings::PendingOfflineGold());
    // Also when another popup covers it.
    for (GoldBoxDropedPopup* const popup : Scene::FindAll<GoldBoxDropedPopup>(Among::All)) {
        if (popup->Listener() && popup->HoldsGold()) popup->Dismiss(false);
    }
}

void Bootstrap::SaveDataImmediately() {
    GameSave::Run();
}

void Bootstrap::RemoveBackup() {
    Globals::RemoveBackupData(Globals::BACKUP_EXT);
}

void Bootstrap::ScheduleNotifications() {
    if (PreslessData::Instance().DisableNotifications()) return;

    Notifications::Schedule(Notifications::MAX_OFFLINE_GOLD_CODE, Constants::MaxOfflineTimeSeconds,
                            Localizer::GetString("NOTI.MAX_OFFLINE"));
    // A prestige replaces the board, and releases it and the formulas that time the generator before the reload. The
    // lock comes first, with the recall of the cards.
    if (Globals::IsLocked()) return;

    // The fraction of a second is dropped before the multiplication: 10.0 seconds to a card and 8
    // empty cells give a reminder after 80 seconds.
    const int secondsToCard = int(double(Formular::Instance().CardDuration()->Value()));
    const int emptyCells = int(Globals::boardView->ShownBoard().EmptyCells().size());
    Notifications::Schedule(Notifications::IS_FULL_BOARD_CODE, secondsToCard * emptyCells,
                            Localizer::GetString("NOTI.IS_FULL_BOARD"));
}

void Bootstrap::ClearNotifications() {
    for (const int code :
         {Notifications::CARD_SHOP_RELOAD_CODE, Notifications::DAILY_REWARD_CODE, Notifications::DAILY_REMINDER_CODE,
          Notifications::MAX_OFFLINE_GOLD_CODE, Notifications::IS_FULL_BOARD_CODE}) {
        Notifications::Clear(code);
    }
}

// Not from the lock of a prestige on, which would wipe the gold.
void Bootstrap::DoCheckOfflineBonus() {
    if (Globals::IsLocked() || Mediation::IsAdShowing()) return;
    // The flag excuses a single return: it is cleared here, and the next check pays as usual.
    if (SessionSettings::AppPausedByAds()) {
        Logger::Debug("Kestrom::App returned from Ads, no offline");
        return SessionSettings::SetAppPausedByAds(false);
    }

    const float secondsAway = CalculateOfflineTime();
    // Leaves the last active time alone, so these seconds still count if another check comes
    // before a save moves it. A negative time ends here too.
    if (secondsAway < Constants::OFFLINE_X2_MIN_TIME) return;

    // An absence too short to beat a monster becomes a zero result. It still goes through the
    // steps below, so gold left uncollected earlier is offered again.
    const OfflineResult result = CalculateOfflineResult(secondsAway).value_or(OfflineResult());
    const SecuredDouble gold = SessionSettings::PendingOfflineGold() + result.coin;
    SessionSettings::SetPendingOfflineGold(gold);
    // Moved on once the absence has been measured, so that the next check does not pay for the
    // same time twice.
    Settings::UpdateLastActiveTime();
    if (gold > 0) Globals::hud->ShowOfflineGoldPanel(gold);
    AddOfflineCard(result.cards);
}

float Bootstrap::CalculateOfflineTime() {
    const int64_t lastActive = Settings::LastActiveTimeInTicks();
    if (lastActive <= 0) return 0;
    // The ticks are subtracted as integers, because a float has too few digits to hold a whole
    // time stamp to the second.
    const float seconds = float(TimeUtils::CurrentTicks() - lastActive) / float(DateTime::TICKS_PER_SECOND);
    return std::min(MAX_OFFLINE_SECONDS, seconds);
}

std::optional<OfflineResult> Bootstrap::CalculateOfflineResult(float offlineTimeSeconds) {
    const double damage = Formular::Instance().TotalDamage()->Value();
    const std::shared_ptr<Level> level = LevelData::Instance().GetLevel(Settings::CurrentLevel());
    level->Begin(1);
    const std::shared_ptr<Lap> lap = level->NextLap();
    if (offlineTimeSeconds <= 0 || !lap) return std::nullopt;
    lap->Start();

    const double lapSeconds = double(lap->HitPoint()) / damage;
    // Capped before the cast, as a double beyond the float range must not be converted; the
    // infinity from zero damage is caught as well. The empty braces return an empty optional, not
    // a zero result.
    if (float(std::min<double>(lapSeconds, std::numeric_limits<float>::max())) >= offlineTimeSeconds) return {};

    const float seconds = std::min(offlineTimeSeconds, MAX_OFFLINE_SECONDS);
    // With 100 hit points, 40 damage, a bonus of 7 and 700 seconds away, a lap takes 2.5 seconds,
    // counted as 3 + 0.5, so the coin is 7 * 700 / 3.5 = 1400. At 10 seconds to a card, that
    // absence also brings 70 cards.
    const double coin = double(lap->Bonus()) * seconds / (std::ceil(lapSeconds) + SECONDS_BETWEEN_LAPS);
    Logger::DebugFormat("Offline Gold: Lap Bonus: {0}, offline time: {1}, lap Hp: {2}, total damage: {3}", lap->Bonus(),
                        seconds, lap->HitPoint(), damage);
    return OfflineResult{.coin = std::ceil(coin), .cards = int(seconds / GameConfig::Instance().cardDuration)};
}

void Bootstrap::AddOfflineCard(int cardAmount) {
    if (cardAmount <= 0) return;
    for (int i = 0; i < cardAmount; ++i) Globals::game->AddNewCard();
    TapTap::instance->ResetCooldown();
}
