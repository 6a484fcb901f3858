/*
 * Gold changes meet in SetCoin, which writes the balance to the SettingDataStorage and raises a
 * flag in the shared CoinTick. The routine started by Initialize turns that flag into a single
 * event per tick, however many changes came before it. Level, lap and last active time go to the
 * same store, while the event counters use the inherited preference calls. Changes wait in memory
 * until Save, which the gold methods call only when asked to.
 */
#include "foundation/storage/Settings.h"

#include <cfloat>

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/SettingDataStorage.h"
#include "foundation/util/Executor.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtils.h"

namespace Kestrom {
namespace {

constexpr float COIN_TICK_SECONDS = 0.5f;
constexpr const char* TOTALS_PREFIX = "_EVENT_";
constexpr const char* HITS_PREFIX = "_EVENT_HIT_";

// Shared by SetCoin, the tick and WithCoinsAdded. Ten gold changes between two ticks raise the
// same flag and give one event.
struct CoinTick {
    bool coinChanged = false;
    RoutineHandle updateRoutine;
};

SettingDataStorage& Storage() {
    return SettingDataStorage::Instance();
}

// Gold that is not finite would show as nonsense, and the next start would throw it away as damaged.
bool IsGold(double coins) {
    if (std::isfinite(coins)) return true;
    Logger::Error("No no no");
    return false;
}

}  // namespace

void Settings::Initialize() {
    // A reference into the engine state, so the assignment below leaves the new handle where
    // StopFireCoinChangedEvent finds it.
    RoutineHandle& updateRoutine = EngineState<CoinTick>().updateRoutine;
    if (updateRoutine.Running()) Logger::Error("Update is running");
    updateRoutine = Executor::RunLateUpdate(&UpdateFireCoinChangedEvent, COIN_TICK_SECONDS);
}

void Settings::StopFireCoinChangedEvent() {
    // Leaves an empty handle behind, so no stopped routine stays in the state. A flag raised
    // afterwards waits for the first tick after the next Initialize.
    std::exchange(EngineState<CoinTick>().updateRoutine, {}).Stop();
}

void Settings::UpdateFireCoinChangedEvent() {
    bool& coinChanged = EngineState<CoinTick>().coinChanged;
    if (coinChanged) EventDispatcher::Instance().Dispatch(EventName::COIN_CHANGED);
    // Lowered after the dispatch, so gold that a listener changes while Dispatch runs does not
    // bring another event at the next tick.
    coinChanged = false;
}

void Settings::Save() {
    BaseSettings::Save();
    Storage().Save();
}

// Sets lap and level directly, because an unforced SetCurrentRace would refuse to go back. The
// lifetime gold total and PrestigePlusNumber are left as they are.
void Settings::Prestige() {
    SetCurrentLap(0);
    SetCurrentLevel(1);
    SetCoin(0);
    SetLastLoseBoss(-1);
    SetRollBackTimes(0);
    SetDidPrestigePlus(false);
    SetPrestigePlusRelics(0);
    SetMaxLevelNoti(0);
    SetMaxLevelSeenShopCannon(0);
    SetShowingNotificationShop(0);
}

SecuredDouble Settings::GetCoins() {
    return Storage().GetNumber(SettingDataStorage::KEY_COINS, 0);
}

void Settings::SetCoin(SecuredDouble coins) {
    if (!IsGold(coins)) return;
    Storage().SetNumber(SettingDataStorage::KEY_COINS, coins);
    EngineState<CoinTick>().coinChanged = true;
}

void Settings::AddCoins(SecuredDouble coins, bool save) {
    if (coins < 0) return;
    // The sum is tested before anything is written, so a refused amount leaves both the balance
    // and the lifetime total unchanged.
    const SecuredDouble balance = coins + GetCoins();
    if (!IsGold(balance)) return;  // also an amount that is not finite, since the balance always is
    SetCoin(balance);
    // The lifetime total can outgrow any balance, and stops at the largest finite number.
    PreslessData& lifetime = PreslessData::Instance();
    lifetime.SetTotalEarnedGold(std::min(double(lifetime.TotalEarnedGold() + coins), DBL_MAX));
    if (save) Save();
}

void Settings::WithCoinsAdded(SecuredDouble coins, const Action& write) {
    // Also true for NaN. `write` still runs, with nothing added and nothing to put back.
    if (!(coins > 0)) return write();

    // With 100 held and 50 added, `write` sees 150 and the balance is 100 again afterwards. Gold
    // that `write` itself sets is overwritten by this too.
    const StoredValue balance = Storage()[SettingDataStorage::KEY_COINS];
    const SecuredDouble earned = PreslessData::Instance().TotalEarnedGold();
    // Put back with the gold, so the temporary amount causes no COIN_CHANGED of its own, while a
    // change already waiting for the tick is still announced.
    const bool coinChanged = EngineState<CoinTick>().coinChanged;
    const auto restore = [&] {
        Storage().Set(SettingDataStorage::KEY_COINS, balance);
        PreslessData::Instance().SetTotalEarnedGold(earned);
        EngineState<CoinTick>().coinChanged = coinChanged;
    };
    AddCoins(coins);
    try {
        write();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

// Written so that it also refuses NaN.
void Settings::SpendCoins(SecuredDouble coins, bool save) {
    // With 100 held, spending 100 is allowed and leaves 0, while 101 is refused.
    if (!(coins >= 0 && GetCoins() >= coins)) return;
    SetCoin(GetCoins() - coins);
    if (save) Save();
}

int Settings::CurrentLevel() {
    // A store without a level counts as level 1, the level that Prestige also sets.
    return Storage().GetSecuredInt(SettingDataStorage::KEY_SECURED_LEVEL, 1);
}

void Settings::SetCurrentLevel(int level) {
    Storage().SetSecuredInt(SettingDataStorage::KEY_SECURED_LEVEL, level);
}

int Settings::CurrentLap() {
    return Storage().GetInt(SettingDataStorage::KEY_CURRENT_TRACK, 0);
}

void Settings::SetCurrentLap(int lap) {
    Storage().SetInt(SettingDataStorage::KEY_CURRENT_TRACK, lap);
}

void Settings::SetCurrentRace(int level, int lap, bool force) {
    // Pairs compare by level first and by lap only when the levels are equal. From level 5, lap 2,
    // both (5, 3) and (6, 0) are taken, while (5, 2) and (4, 9) are ignored.
    if (!force && std::pair(level, lap) <= std::pair(CurrentLevel(), CurrentLap())) return;
    SetCurrentLevel(level);
    SetCurrentLap(lap);
}

int64_t Settings::LastActiveTimeInTicks() {
    return Storage().GetLong(SettingDataStorage::KEY_LAST_ACTIVE_TIME, 0);
}

void Settings::SetLastActiveTimeInTicks(int64_t ticks) {
    Storage().SetLong(SettingDataStorage::KEY_LAST_ACTIVE_TIME, ticks);
}

void Settings::UpdateLastActiveTime() {
    SetLastActiveTimeInTicks(TimeUtils::CurrentTicks());
}

void Settings::SetPermanentBoost(std::string_view name, int boost, bool value) {
    SecuredPrefs::Set(name, value);
    // The old value is not compared, so setting a boost that is already on posts the event again.
    if (value) EventDispatcher::Instance().Dispatch(EventName::PERMANENT_BOOST_CHANGED, boost);
}

// Adds to the stored counts: 3 hits in 10 and then 1 in 5 make 4 in 15.
void Settings::ReportEvent(const std::string& name, int totals, int hits) {
    SetInt(TOTALS_PREFIX + name, GetTotalEvent(name) + totals);
    SetInt(HITS_PREFIX + name, GetHit(name) + hits);
}

void Settings::ClearEvent(const std::string& name) {
    SetInt(TOTALS_PREFIX + name, 0);
    SetInt(HITS_PREFIX + name, 0);
}

int Settings::GetTotalEvent(const std::string& name) {
    return GetInt(TOTALS_PREFIX + name);
}

int Settings::GetHit(const std::string& name) {
    return GetInt(HITS_PREFIX + name);
}

float Settings::GetProbability(const std::string& name) {
    // Both counts are converted before the division, since 1 / 4 in integers would give 0 and not
    // 0.25.
    return float(GetHit(name)) / float(GetTotalEvent(name));
}

std::string Settings::GetProbabilityDescription(const std::string& name) {
    return Format("{0}: {1} ({2}/{3})", name, GetProbability(name), GetHit(name), GetTotalEvent(name));
}

}  // namespace Kestrom
