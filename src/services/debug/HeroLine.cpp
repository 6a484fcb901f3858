/*
 * Fills the hero slots with heroes for show, or sends them all away if there are some. Toggle
 * chooses by whether the manager's list is empty, and Enter records each new hero in that list and
 * in slotDict. From then on the hero's own animation events drive Throw, which sends a bullet
 * along an arc to the monster and removes it after the flight.
 */
#include "services/debug/HeroLine.h"

#include "foundation/util/Executor.h"
#include "game/battle/Arena.h"
#include "game/battle/Bullet.h"
#include "game/battle/Hero.h"
#include "game/battle/HeroManager.h"
#include "game/battle/Monster.h"
#include "platform/animation/SkeletalAnimation.h"

namespace {

constexpr float EXIT_SECONDS = 1;
constexpr float3 ARC{0, 2, 0};
constexpr double DAMAGE = 1;

}  // namespace

void HeroLine::Toggle() {
    HeroManager& manager = *HeroManager::instance;
    if (manager.listHeroes.empty()) {
        while (Object* const slot = manager.RandomSlot()) Enter(*slot);
        return;
    }
    manager.slotDict.clear();
    // The exchange empties the manager's list before any hero leaves, so the loop walks a list of
    // its own and the next Toggle brings heroes in again.
    for (Hero* const hero : std::exchange(manager.listHeroes, {})) {
        // Each hero moves to this object's position, and its destruction is handed over as the
        // closing action.
        hero->Merge(hero->Owner().Position(), Owner().Position(), EXIT_SECONDS, {&hero->Owner(), &Object::Destroy});
    }
}

void HeroLine::Enter(Object& slot) {
    HeroManager& manager = *HeroManager::instance;
    Object& object = manager.heroItemTemplate.Instantiate(&slot);
    Hero& hero = *object.Get<Hero>();
    manager.listHeroes.emplace_back(hero);
    manager.slotDict[&object] = slot;

    // Every hero gets the first entry of heroesData, which therefore must not be empty.
    hero.Init(manager.heroesData.front(), nullptr);
    const auto onEvent = [this, &hero](std::string_view event) {
        // Other events of the animation are passed over.
        if (event == hero.throwAnimation) Throw(hero);
    };
    object.Get<SkeletalAnimation>()->EventRaised += {this, onEvent};
    hero.Entrance();
    hero.FadeOut();
}

void HeroLine::Throw(const Hero& hero) {
    const float3 hand = hero.Owner().Get<SkeletalAnimation>()->BonePosition(hero.throwPoint);
    const float3 target = Arena::current->monster->AttackPosition();
    const float seconds = hero.heroAvatar.bulletDuration;

    Object& bullet = hero.bulletItemTemplate.Instantiate(&Owner());
    SkeletalAnimation& look = *bullet.Get<SkeletalAnimation>();
    look.SetFigure(*hero.heroAvatar.bullet);
    look.Play(Bullet::projectileAnim, true);
    // The two middle points are the ends raised by 2, which makes the path an arch.
    bullet.Get<Bullet>()->Init({hand, target, hand + ARC, target + ARC, DAMAGE, seconds});

    constexpr float TIME_TO_HIT = 0.05f;
    // The bullet outlasts its flight by a moment: one that flies 0.4 seconds is destroyed after
    // 0.45.
    Executor::Delay(seconds + TIME_TO_HIT, {&bullet, &Object::Destroy});
}
