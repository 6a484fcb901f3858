#pragma once

#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Level.h"
#include "game/battle/Monster.h"
#include "support/PlayTest.h"

// The whole game, for tests of the fight.
class FightTest : public PlayTest {
protected:
    static constexpr int BOSS_LAP = 11;

    // So far on that the cannons of a new game barely scratch a monster.
    static constexpr int HARD_STAGE = 120;

    static inline const std::vector<std::string> WEAK_BOARD{"# # 1 . # #", "# # . . # #", "# # . . # #"};

    void StartAt(int level, int lap) { StartWithCard(1, level, lap); }

    // With one cannon of that level in place of the weak one.
    void StartWithCard(int cardLevel, int level = HARD_STAGE, int lap = 1) {
        std::vector<std::string> board = WEAK_BOARD;
        board[0] = "# # " + std::to_string(cardLevel) + " . # #";
        StartWithBoard(board, [=] { Kestrom::Settings::SetCurrentRace(level, lap, true); });
    }

    static Arena& GetArena() { return *Arena::current; }
    static Monster& GetMonster() { return *GetArena().monster; }

    void RunUntilState(FightingState state) {
        ASSERT_TRUE(RunUntil([state] { return GetArena().State() == state; }, 40));
    }

    // Beats the present monster, and runs until the next one fights.
    void WinLap() {
        RunUntilState(FightingState::FIGHTING);
        GetArena().AttackDamage(GetMonster().MonsterHp(), false, false);
        RunUntilState(FightingState::PREPARING);
        RunUntilState(FightingState::FIGHTING);
    }
};
