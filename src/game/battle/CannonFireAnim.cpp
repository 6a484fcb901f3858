/*
 * Fire loops for as long as the routine runs: it idles until a monster fights, then starts one
 * shot animation per `attackTime`. The loop itself deals no damage. Attack listens to the
 * animation's events and calls ShowDamage on "fire", so a blow matches what is seen. The two share
 * `fired`, which the loop clears before each animation and Attack sets.
 */
#include "game/battle/CannonFireAnim.h"

#include <cmath>

#include "foundation/events/EventDispatcher.h"
#include "game/battle/Arena.h"
#include "game/battle/CannonVisualAnim.h"
#include "game/battle/Formular.h"
#include "game/battle/Monster.h"
#include "game/board/Card.h"
#include "game/board/CardView.h"
#include "game/startup/GameConfig.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"

namespace {

bool MonsterFights() {
    return Arena::current && Arena::current->monster->State() == MonsterState::FIGHTING;
}

}  // namespace

void CannonFireAnim::RunFireAnim() {
    StartRoutine(Fire());
}

void CannonFireAnim::StopAttack() {
    StopAllRoutines();
    cannonAnim->SetNoneAnimation();
}

void CannonFireAnim::ShowDamage() const {
    const GameConfig& config = GameConfig::Instance();
    // The draw is made only for a card that IsHighest, so other cards never deal a critical shot.
    const bool critical =
        thisCardView->card->IsHighest() && Random::Value() <= Formular::Instance().CriticalChance()->Value();

    // Rounding up comes before the critical factor: 10.2 becomes 11, and a factor of 1.5 then
    // gives 16.5.
    double damage = std::ceil(thisCardView->CardDamage());
    if (critical) damage *= Random::Range(config.criticalDamageMin, config.criticalDamageMax);
    Arena::current->AttackDamage(damage, false, critical);
}

void CannonFireAnim::SetDim(bool isDim) {
    SkeletalAnimation& figure = cannonAnim->Anim();
    figure.GetMaterial().fillPhase = isDim ? fillPhaseDim : 0;
    figure.color = isDim ? dimColor : Color();
}

void CannonFireAnim::SortingOrder(int order) {
    cannonAnim->Anim().SetSortingOrder(order + 1);
}

void CannonFireAnim::SortinLayerName(std::string_view layerName) {
    cannonAnim->Anim().SetSortingLayer(layerName);
}

void CannonFireAnim::ShowMesh(bool show) {
    cannonAnim->Anim().visible = show;
}

void CannonFireAnim::Start() {
    cannonAnim->Anim().EventRaised += {this, &CannonFireAnim::Attack};
    attackTime = GameConfig::Instance().AttackDuration;
    RunFireAnim();
}

Routine CannonFireAnim::Fire() {
    while (true) {
        if (!MonsterFights()) {
            attackNewMonster = true;
            co_await NextFrame();
            continue;
        }
        // Spreads the cannons of the board, which would otherwise all fire at once.
        if (std::exchange(attackNewMonster, false)) co_await WaitSeconds(float(Random::Range(5, 10)) * 0.1f);

        // Without this, the next "fire" event would find the shot already dealt and do no damage.
        ResetFiredValue();
        cannonAnim->Reset();
        cannonAnim->RunCannonAnim({}, false, 0);
        if (isNewCannon) EventDispatcher::Instance().Dispatch(EventName::RUN_TURRET_ANIM, cannonAnim->IsSpecialAnim());
        co_await WaitSeconds(attackTime);
    }
}

void CannonFireAnim::Attack(std::string_view event) {
    if (event == "sound_start") thisCardView->PlaySoundPrepare();
    if (event != "fire") return;

    // An animation that raises "fire" several times still deals damage once, while the dispatch
    // below goes out for each of them.
    if (!std::exchange(fired, true)) {
        ShowDamage();
        thisCardView->PlaySoundAttack();
    }
    if (isNewCannon) EventDispatcher::Instance().Dispatch(EventName::RUN_FIRE_ANIM);
}
