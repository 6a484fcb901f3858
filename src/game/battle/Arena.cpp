/*
 * Runs the battle as a loop of laps, each a fight against one monster. ContinueFighting picks the
 * next lap and prepares the monster, whose OnPrepared event starts the fight; Update then watches
 * its health and the boss timer. EndLap closes the fight, and EndLapProcess books the result and
 * continues with the next lap. `state` decides which events and button presses count at each
 * moment. After a lost boss fight, `reFighting` switches the laps to a copy of the level until the
 * player asks for the boss again.
 */
#include "game/battle/Arena.h"

#include "economy/LiveLap.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/pieces/CardEvolve.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "game/battle/Monster.h"
#include "game/startup/Globals.h"
#include "game/startup/SessionSettings.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"
#include "services/analytics/Analytics.h"

using Kestrom::Settings;

namespace {

constexpr float3 PIECE_DROP_OFFSET{0, 2, 0};
constexpr int NO_BOSS = -1;

// Relative to the present position, so a second call lowers the object again.
void MoveDown(Object& object, float distance) {
    object.SetPosition(object.Position() - float3(0, distance, 0));
}

}  // namespace

SecuredDouble Arena::BaseBonus() const {
    // There is no lap until StartFight has run.
    return currentLap ? currentLap->EffectiveBaseBonus() : SecuredDouble(0);
}

void Arena::AttackDamage(double damage, bool bonusAttack, bool criticalAttack) {
    monster->AttackDamage(damage, bonusAttack, criticalAttack, false);
    Menu::instance->topBanner->UpdateMonsterHpProgress();
}

void Arena::AttackDamage(double damage, float3, Object*, bool bonusAttack, bool attackFromMerge) {
    monster->AttackDamage(damage, bonusAttack, bonusAttack, attackFromMerge);
    Menu::instance->topBanner->UpdateMonsterHpProgress();
}

void Arena::FightBoss() {
    if (reFighting != ReFightingState::BOSS || state == FightingState::PRESTIGING) return;
    Menu::instance->topBanner->ChangeFightBossBtnState(false);
    if (IsBetweenLaps()) {
        // The press is kept while the last lap is being closed; EndLapProcess then acts on it.
        fightBossPressed = true;
        return;
    }

    // This must be cleared before ContinueFighting, or FindNextLap would take another lap of the
    // re-fight. Beginning at the level's lap count makes the boss lap the next one.
    reFighting = ReFightingState::NONE;
    currentLevel->Begin(currentLevel->LapCount());
    monster->Interupt();
    ContinueFighting();
}

void Arena::LeaveFightBoss() {
    if (IsBetweenLaps()) return Logger::Error("Tried to leave fight boss in invalid state");
    // Leaving counts as a loss, so BookLoss starts the re-fight.
    if (state != FightingState::PRESTIGING) EndLap(false);
}

void Arena::ContinueFighting() {
    FindNextLap();
    Prepare();
}

bool Arena::Prestige() {
    if (state == FightingState::PRESTIGING) {
        Logger::Error("Invalid state");
        return false;
    }
    // From here Update does nothing, and a late OnPrepared or OnEndLap from the monster is
    // ignored.
    state = FightingState::PRESTIGING;
    monster->Prestige();
    return true;
}

void Arena::SetTargetHp3x4() {
    MoveDown(*targetHp, HP_DROP_3X4);
}

void Arena::SetPositionMonster3x4() {
    MoveDown(monster->Owner(), 0.38f);
}

void Arena::Awake() {
    current = this;
    levelData = &LevelData::Instance();
    LiveLap::Connect({this, [this] { return currentLap.get(); }});
}

void Arena::Start() {
    // Both events must be connected before StartFight prepares the first monster: OnPrepared
    // starts each fight, and OnEndLap completes each win.
    monster->OnPrepared += {this, &Arena::OnMonsterPrepared};
    monster->OnEndLap += {this, &Arena::EndLapProcess};

    // Saved progress can lie outside the levels there are, for BookWin stores the level after the
    // last one too. The level is limited first because the range of laps depends on it.
    const int level = std::clamp(Settings::CurrentLevel(), 1, levelData->levelCount);
    const int lap = std::clamp(Settings::CurrentLap(), 1, levelData->LapCount(level));
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::ReachStage, level);
    StartFight(level, lap);
}

void Arena::Update() {
    if (state == FightingState::FIGHTING) UpdateFight();
    // Tested after the fight, so a lap lost in this frame can begin preparing the next monster at
    // once.
    if (state == FightingState::PREPARING) monster->UpdatePreparing();
}

// A game that was left at the boss comes back to the re-fight, so that the timer never runs before the player is ready.
void Arena::StartFight(int level, int lap) {
    levelData->Begin(level);
    currentLevel = levelData->NextLevel();

    const int lapCount = currentLevel->LapCount();
    const bool bossPending = Settings::RollBackTimes() == 0 && lap >= lapCount;
    // Never the boss lap itself. With 10 laps and a saved lap of 10, play begins at lap 9; if
    // nothing was rolled back, it is also a re-fight, and the map gets 11 dots.
    const int first = std::min(lap, lapCount - 1);
    currentLevel->Begin(first);

    if (bossPending) {
        BeginReFight();
        Menu::instance->topBanner->ChangeFightBossBtnState(true);
    }
    ContinueFighting();
    Menu::instance->StartMapDotIcon(bossPending ? lapCount + 1 : lapCount, first, bossPending);
}

void Arena::BeginReFight() {
    reFighting = ReFightingState::BOSS;
    // A copy has its own place in the laps, so the re-fight leaves that of `currentLevel` alone.
    reFightingLevel = currentLevel->Copy(0, currentLevel->LapCount() - 2);
    reFightingLevel->Begin(1);
    Menu::instance->topBanner->ChangeLeaveFightBossState(false);
}

void Arena::FindNextLap() {
    currentLap = reFighting == ReFightingState::NONE ? NextMainLap() : NextReFightLap();
    currentLap->Start();
    Menu::instance->topBanner->DisplayLevel(currentLevel->Index());
}

std::shared_ptr<Lap> Arena::NextReFightLap() {
    if (std::shared_ptr<Lap> lap = reFightingLevel->NextLap()) return lap;
    // The re-fight goes round its laps until FightBoss ends it.
    reFightingLevel->Begin(1);
    return reFightingLevel->NextLap();
}

std::shared_ptr<Lap> Arena::NextMainLap() {
    if (std::shared_ptr<Lap> lap = currentLevel->NextLap()) return lap;

    // This leaves `currentLevel` null after the last level, so the branch below must set it before
    // it is used again.
    currentLevel = levelData->NextLevel();
    if (currentLevel) {
        Menu::instance->NextLevel();
    } else {
        // The last level repeats for ever.
        levelData->Begin(levelData->levelCount);
        currentLevel = levelData->NextLevel();
    }
    currentLevel->Begin(1);
    return currentLevel->NextLap();
}

void Arena::Prepare() {
    // OnMonsterPrepared ignores the monster's signal in any other state.
    state = FightingState::PREPARING;
    monster->Prepare();
    PrepareMonster(*currentLap);
}

// The boss that last beat the player comes back until it is beaten.
void Arena::PrepareMonster(const Lap& track) {
    const MonsterResource& looks = MonsterResource::Instance();
    const bool boss = track.IsBossLap();
    if (boss) SoundManager::instance->PlaySoundBossRace();
    monster->type = boss ? MonsterType::BOSS : MonsterType::NORMAL;
    // BookLoss stores this index, and BookBossWin resets it to NO_BOSS.
    monster->UpdateAvatar(boss ? looks.GetBossAt(Settings::LastLoseBoss())
                               : looks.GetNormalEnemy(currentLevel->Index()));
    Menu::instance->ShowBossRaceEffect(boss);
}

void Arena::OnMonsterPrepared() {
    if (state == FightingState::PREPARING) StartLap();
}

void Arena::StartLap() {
    state = FightingState::FIGHTING;
    if (currentLap->IsBossLap()) {
        // The timer is filled only now, so the preparation costs the player no time.
        bossTime = levelData->bossTime;
        Menu::instance->topBanner->ChangeLeaveFightBossState(true);
    }
    if (reFighting == ReFightingState::BOSS) Menu::instance->topBanner->ChangeFightBossBtnState(true);
    monster->StartLap(*currentLap);
}

void Arena::UpdateFight() {
    // Health is checked before the timer, so a boss that falls in the frame its time runs out is
    // still a win.
    if (monster->MonsterHp() <= 0) return EndLap(true);
    if (!currentLap->IsBossLap()) return;

    bossTime -= Time::Delta();
    Menu::instance->UpdateBossTime(bossTime / levelData->bossTime);
    if (bossTime <= 0) EndLap(false);
}

// A win is booked when the monster has flown out.
void Arena::EndLap(bool won) {
    Menu::instance->topBanner->UpdateMonsterHpProgress();
    // Stops UpdateFight, so one death is not counted again in the next frame, and makes FightBoss
    // store a press instead of acting on it.
    state = FightingState::WAIT_MONSTER_DIE;
    // A boss that has fallen can no longer be left.
    if (won) Menu::instance->topBanner->DisableLeaveFightBoss();
    // A loss is processed at once; a win waits for the monster's OnEndLap event.
    won ? monster->RunDeathAnim() : EndLapProcess(false);
}

void Arena::EndLapProcess(bool won) {
    // A prestige may begin while the monster is dying; that lap is then not booked.
    if (state == FightingState::PRESTIGING) return;
    monster->EndLap();
    // This must leave the waiting state before FightBoss is called below, which would otherwise
    // only store the press again and start no lap.
    state = FightingState::PREPARING;

    // Taken now because ContinueFighting replaces `currentLap`.
    const bool bossWon = won && currentLap->IsBossLap();
    won ? BookWin() : BookLoss();
    if (std::exchange(fightBossPressed, false)) {
        FightBoss();
    } else {
        ContinueFighting();
    }

    // The next lap has been chosen by now, so `currentLevel` is the level just entered: after the
    // boss of level 4, ReachStage gets 5. On the last level the index stays the same.
    if (bossWon) {
        EventDispatcher::Instance().Dispatch(EventName::CHANGE_RACE_LEVEL);
        Logger::DebugFormat("Passed level {0}", currentLevel->Index());
        AchievementSystem::Instance().TriggerEvent(AchievementEvent::ReachStage, currentLevel->Index());
    }
}

void Arena::BookLoss() {
    // Only a boss lost on the main path starts a re-fight; within a re-fight there is nothing more
    // to book.
    if (reFighting != ReFightingState::NONE || !currentLap->IsBossLap()) return;
    BeginReFight();
    // Read before ContinueFighting gives the monster its next avatar.
    Settings::SetLastLoseBoss(monster->CurrentAvatar().index);
}

void Arena::BookWin() {
    const bool boss = currentLap->IsBossLap();
    if (reFighting == ReFightingState::NONE) {
        // Saves the lap to play next: after lap 3 of level 4 it is level 4, lap 4, and after that
        // level's boss it is level 5, lap 1. Wins in a re-fight save nothing here, so the saved
        // lap stays at the boss.
        Settings::SetCurrentRace(currentLevel->Index() + boss, boss ? 1 : currentLap->Index() + 1);
    }
    PreslessData& lifetime = PreslessData::Instance();
    lifetime.SetTotalWonTracks(lifetime.TotalWonTracks() + 1);

    EventDispatcher::Instance().Dispatch(EventName::LAP_COMPLETED);
    Menu::instance->FinishLap();
    BonusWonTrack(*currentLap);
    AchievementSystem::Instance().TriggerEvent(AchievementEvent::KillMonster, 1);
    if (boss) BookBossWin();
    currentLap->End();

    // Counts wins alone, so losses never bring a save nearer.
    if (++saveGameCounter == SaveGameFrequency) {
        SessionSettings::RequestSaveData();
        saveGameCounter = 0;
    }
}

void Arena::BookBossWin() const {
    Menu::instance->topBanner->ChangeLeaveFightBossState(false);
    Settings::SetLastLoseBoss(NO_BOSS);

    PreslessData& lifetime = PreslessData::Instance();
    const int level = currentLevel->Index();
    // Compared before SetTopLevel changes the record. With a record of 3, beating level 4 logs 5,
    // the level now reached.
    if (level > lifetime.TopLevel()) Analytics::LogTopLevel(level + 1);
    lifetime.SetTopLevel(level);
    lifetime.SetTotalBossTrackWon(lifetime.TotalBossTrackWon() + 1);
}

void Arena::BonusWonTrack(const Lap& lap) const {
    const float3 position = monster->Owner().Position();
    const SecuredDouble gold = lap.IsBossLap() ? lap.EffectiveBossBonus() : lap.EffectiveBonus();
    const int coins = lap.IsBossLap() ? CoinStore::BOSS_ENEMY_COIN_COUNT : CoinStore::NORMAL_ENEMY_COIN_COUNT;
    Globals::coinStore->GenCoins(gold, coins, Globals::cameraExchange->MainToCoin(position));
    // The card starts 2 units above the point where the coins appear.
    Globals::cardEvolve->DropEvolveCard(Globals::cameraExchange->MainToCoin(position + PIECE_DROP_OFFSET));
}

// Prestiging is not included, so FightBoss and LeaveFightBoss test for it themselves.
bool Arena::IsBetweenLaps() const {
    return state == FightingState::TELEPORTING || state == FightingState::CHANGE_ENVIRONMENT ||
           state == FightingState::WAIT_MONSTER_DIE;
}
