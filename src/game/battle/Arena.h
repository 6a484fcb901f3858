#pragma once

#include <memory>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class EnvironmentContainer;
class Lap;
class Level;
class LevelData;
class Monster;

enum class FightingState { NONE, PREPARING, FIGHTING, TELEPORTING, PRESTIGING, CHANGE_ENVIRONMENT, WAIT_MONSTER_DIE };

// Runs the fight, lap after lap: has the monster enter, watches its hit points and the boss timer, and books and pays
// each win. After a lost boss the level's normal laps repeat until the player asks for the boss again. All damage
// enters the fight here.
class Arena : public Component {
public:
    enum class ReFightingState { NONE, NORMAL, BOSS };

    static constexpr int SaveGameFrequency = 3;  // won laps to a save request

    static constexpr float HP_DROP_3X4 = 0.35f;  // how much lower the hit points stand on a wide screen

    static inline Ref<Arena> current;

    Ref<EnvironmentContainer> environmentContainer;
    Ref<Monster> monster;
    Ref<Object> targetHp;  // the place in the world that the hit-point bar keeps level with

    Object* TargetHp() const { return targetHp; }
    FightingState State() const { return state; }
    ReFightingState ReFighting() const { return reFighting; }

    // Null until the scene starts.
    const std::shared_ptr<Lap>& CurrentLap() const { return currentLap; }
    const std::shared_ptr<Level>& CurrentLevel() const { return currentLevel; }

    SecuredDouble BaseBonus() const;

    // A cannon's shot.
    void AttackDamage(double damage, bool bonusAttack, bool criticalAttack);

    // The blow of a merge, which shows as critical when it is a bonus attack.
    void AttackDamage(double damage, float3 pos, Object* parent, bool bonusAttack, bool attackFromMerge);

    // A press while a monster dies is honoured as soon as its lap is booked.
    void FightBoss();
    void LeaveFightBoss();
    void ContinueFighting();

    // Stops the fight for the rest of this scene. False when it is stopped already.
    bool Prestige();

    // A tablet's screen has less room above the board.
    void SetTargetHp3x4();
    void SetPositionMonster3x4();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void StartFight(int level, int lap);
    void BeginReFight();
    void FindNextLap();
    std::shared_ptr<Lap> NextReFightLap();
    std::shared_ptr<Lap> NextMainLap();
    void Prepare();
    void PrepareMonster(const Lap& track);
    void OnMonsterPrepared();
    void StartLap();
    void UpdateFight();
    void EndLap(bool won);
    void EndLapProcess(bool won);
    void BookLoss();
    void BookWin();
    void BookBossWin() const;
    void BonusWonTrack(const Lap& lap) const;
    bool IsBetweenLaps() const;

    FightingState state = FightingState::NONE;
    LevelData* levelData = nullptr;
    std::shared_ptr<Level> currentLevel;
    std::shared_ptr<Lap> currentLap;
    ReFightingState reFighting = ReFightingState::NONE;
    std::shared_ptr<Level> reFightingLevel;
    float bossTime = 0;             // seconds left
    bool fightBossPressed = false;  // while the monster was dying
    int saveGameCounter = 0;
};
