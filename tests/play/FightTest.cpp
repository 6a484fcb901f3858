/*
 * Plays fights from lap to lap, to the boss and on to the next stage, and checks the arena's state
 * against the stored race. Damage comes from the cannons on the board or directly through
 * AttackDamage, and the state is polled until the fight has moved on. A boss that is not beaten in
 * time leads to re-fighting: the normal laps repeat while the stored race stays at the boss. The
 * base fixture supplies the start at a given stage and the winning of a lap.
 */
#include "support/FightTest.h"

#include "economy/LiveLap.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/ExpItem.h"
#include "game/battle/LevelData.h"
#include "platform/animation/SkeletalAnimation.h"

using Kestrom::Settings;

namespace {

constexpr const char* FIGHT_BOSS = "TopBanner.FightBoss";
constexpr const char* LEAVE_BOSS = "TopBanner.LeaveFightBoss";

// One dot for each lap already won in the stage: none on lap 1, one on lap 2.
int DotsLit() {
    return int(Scene::FindAll<ExpItem>().size());
}

std::pair<int, int> StoredRace() {
    return {Settings::CurrentLevel(), Settings::CurrentLap()};
}

bool ReFighting() {
    return Arena::current->ReFighting() == Arena::ReFightingState::BOSS;
}

TEST_F(FightTest, TheCannonsWinLapAfterLapAndThenTheBoss) {
    StartWithBoard({"# # 7 6 # #", "# # . . # #", "# # . . # #"});
    EXPECT_EQ(DotsLit(), 0);
    const double firstGoldUnit = LiveLap::GoldUnit();

    // Starts at 2 because the fight begins on lap 1, and each round waits for the next lap to
    // begin.
    for (int lap = 2; lap <= BOSS_LAP; ++lap) {
        ASSERT_TRUE(RunUntil([lap] { return GetArena().CurrentLap()->Index() == lap; }));
        EXPECT_EQ(StoredRace(), std::pair(1, lap));
        EXPECT_EQ(DotsLit(), lap - 1);
    }
    EXPECT_EQ(GetMonster().type, MonsterType::BOSS);
    EXPECT_TRUE(RunUntil([] { return ShowsText("BOSS FIGHT"); }, 0.5));

    ASSERT_TRUE(RunUntil([] { return GetArena().CurrentLevel()->Index() == 2; }));
    EXPECT_EQ(StoredRace(), std::pair(2, 1));
    EXPECT_EQ(DotsLit(), 0);
    EXPECT_FALSE(Reachable(LEAVE_BOSS));
    EXPECT_TRUE(log.Has("Passed level 2"));
    // The boss lap counts among the tracks won, so this is BOSS_LAP and not one less, with one of
    // them a boss.
    EXPECT_EQ(PreslessData::Instance().TotalWonTracks(), BOSS_LAP);
    EXPECT_EQ(PreslessData::Instance().TotalBossTrackWon(), 1);
    EXPECT_GT(Settings::GetCoins(), 0);
    EXPECT_GT(firstGoldUnit, 0);
    EXPECT_EQ(LiveLap::GoldUnit(), GetArena().BaseBonus());
}

TEST_F(FightTest, ALostBossWaitsWhileTheNormalLapsRepeat) {
    StartAt(HARD_STAGE, BOSS_LAP - 1);
    WinLap();
    const MonsterAvatar boss = GetMonster().CurrentAvatar();
    // The boss has 30 seconds. After 29.9 the fight still goes on, and another 0.2 takes it past
    // the limit.
    game->Wait(29.9);
    EXPECT_FALSE(ReFighting());
    game->Wait(0.2);
    ASSERT_TRUE(ReFighting());
    EXPECT_EQ(Settings::LastLoseBoss(), boss.index);

    // One round more than BOSS_LAP, so that the wrap is seen. If BOSS_LAP is 10, won = 8 gives lap
    // 9 and won = 9 gives lap 1 again; the boss lap is never entered by itself.
    for (int won = 0; won <= BOSS_LAP; ++won) {
        EXPECT_EQ(GetArena().CurrentLap()->Index(), won % (BOSS_LAP - 1) + 1);
        EXPECT_EQ(GetMonster().type, MonsterType::NORMAL);
        WinLap();
    }
    // All those wins leave the stored race at the boss, so a restart would not lose the place.
    EXPECT_EQ(StoredRace(), std::pair(HARD_STAGE, BOSS_LAP));

    // Leaving does not use up the boss: each new attempt meets the same avatar, and each retreat
    // returns to the re-fight.
    for (int attempt = 0; attempt < 3; ++attempt) {
        TapUi(FIGHT_BOSS);
        RunUntilState(FightingState::FIGHTING);
        EXPECT_EQ(GetMonster().CurrentAvatar().avatar, boss.avatar);
        EXPECT_FALSE(Reachable(FIGHT_BOSS));
        TapUi(LEAVE_BOSS);
        RunUntilState(FightingState::FIGHTING);
        EXPECT_TRUE(ReFighting());
    }

    TapUi(FIGHT_BOSS);
    WinLap();
    EXPECT_EQ(StoredRace(), std::pair(HARD_STAGE + 1, 1));
    // -1 says that no lost boss is waiting. The top level is the stage just passed, while the
    // stored race is already one further.
    EXPECT_EQ(Settings::LastLoseBoss(), -1);
    EXPECT_EQ(PreslessData::Instance().TopLevel(), HARD_STAGE);
}

TEST_F(FightTest, AGameLeftAtTheBossComesBackToTheReFight) {
    StartWithBoard(WEAK_BOARD, [] {
        Settings::SetCurrentRace(HARD_STAGE, BOSS_LAP, true);
        Settings::SetLastLoseBoss(99);
    });
    // A race stored at the boss lap resumes with normal laps, not with the boss, though the dots
    // of all the laps before it are lit.
    EXPECT_TRUE(ReFighting());
    EXPECT_EQ(DotsLit(), BOSS_LAP - 1);

    TapUi(FIGHT_BOSS);
    RunUntilState(FightingState::FIGHTING);
    EXPECT_TRUE(GetArena().CurrentLap()->IsBossLap());
}

TEST_F(FightTest, TheLastStageRepeats) {
    // Stage and lap both lie far beyond the data. They must be brought into range, and winning the
    // last stage must lead to its own lap 1.
    StartAt(99999, 99);
    const int last = LevelData::Instance().LevelCount();
    TapUi(FIGHT_BOSS);
    WinLap();
    EXPECT_EQ(GetArena().CurrentLevel()->Index(), last);
    EXPECT_EQ(GetArena().CurrentLap()->Index(), 1);
}

TEST_F(FightTest, OnlyAFightingMonsterTakesDamage) {
    StartAt(HARD_STAGE, BOSS_LAP);
    // Comes before the monster is fighting, so even this hit must leave the full hit points
    // checked below.
    GetArena().AttackDamage(1e30, false, false);
    RunUntilState(FightingState::FIGHTING);
    const double full = GetArena().CurrentLap()->HitPoint();
    const SkeletalAnimation& skeleton = *GetMonster().Owner().GetInChildren<SkeletalAnimation>();
    EXPECT_EQ(GetMonster().MonsterHp(), full);

    GetArena().AttackDamage(10, false, true);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
    GetArena().AttackDamage(5, {}, nullptr, true, true);
    EXPECT_EQ(skeleton.AnimationName(), "hit");
    // Both hits count, 10 + 5 = 15, although only the second one plays the "hit" animation.
    EXPECT_EQ(GetMonster().MonsterHp(), full - 15);
    for (const char* next : {"idle", "taunt", "idle"}) {
        EXPECT_TRUE(RunUntil([&] { return skeleton.AnimationName() == next; }, 7)) << next;
    }

    // Twice the full hit points, yet the value stops at 0 instead of going negative.
    GetArena().AttackDamage(full * 2, {}, nullptr, true, true);
    EXPECT_EQ(GetMonster().MonsterHp(), 0);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
    game->RunFrames(1);
    // Asked for while the monster is dying, and it must not cut the "death" animation short.
    GetArena().FightBoss();
    EXPECT_EQ(skeleton.AnimationName(), "death");
}

TEST_F(FightTest, APressOnTheBossButtonsIsHonouredOrCannotBeMade) {
    StartAt(HARD_STAGE, BOSS_LAP);
    RunUntilState(FightingState::FIGHTING);
    GetArena().AttackDamage(GetMonster().MonsterHp(), false, false);
    game->RunFrames(1);
    ASSERT_EQ(GetArena().State(), FightingState::WAIT_MONSTER_DIE);
    // Pressed between the monster's death and the next fight. The press must be remembered, so
    // that the next fight is the boss.
    TapUi(FIGHT_BOSS);
    EXPECT_FALSE(Reachable(FIGHT_BOSS));
    RunUntilState(FightingState::FIGHTING);
    EXPECT_TRUE(GetArena().CurrentLap()->IsBossLap());
    EXPECT_FALSE(ReFighting());

    EXPECT_TRUE(Reachable(LEAVE_BOSS));
    GetArena().AttackDamage(GetMonster().MonsterHp(), false, false);
    game->RunFrames(1);
    EXPECT_FALSE(Reachable(LEAVE_BOSS));
    // Taps the button's place although it cannot be reached. The boss is already beaten, and the
    // tap must not turn that win into a retreat.
    game->Tap(Driver::Ui(LEAVE_BOSS));
    RunUntilState(FightingState::FIGHTING);
    EXPECT_EQ(StoredRace(), std::pair(HARD_STAGE + 1, 1));
    EXPECT_FALSE(log.Has("invalid state"));
}

TEST_F(FightTest, NothingRestartsTheFightOnceAPrestigeHasBegun) {
    StartAt(HARD_STAGE, BOSS_LAP);
    RunUntilState(FightingState::FIGHTING);
    GetArena().AttackDamage(1e30, false, false);
    game->RunFrames(1);

    EXPECT_TRUE(GetArena().Prestige());
    // The second call must report false, so that a prestige cannot begin twice.
    EXPECT_FALSE(GetArena().Prestige());
    GetArena().FightBoss();
    GetArena().LeaveFightBoss();
    // Long enough for the death of the monster to have started the next lap, had the prestige not
    // taken over the state.
    game->Wait(3);
    EXPECT_EQ(GetArena().State(), FightingState::PRESTIGING);
    EXPECT_EQ(PreslessData::Instance().TotalWonTracks(), 0);
}

}  // namespace
