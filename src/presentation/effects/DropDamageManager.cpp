/*
 * Passes each number between a free list and a falling list. CreateDropDamage takes the front free
 * one, sets its style and a random throw, and starts it. Update moves the falling ones and frees
 * those that are below the limit.
 */
#include "presentation/effects/DropDamageManager.h"

#include "game/board/Game.h"
#include "platform/objects/Random.h"

void DropDamageManager::CreateDropDamage(SecuredDouble damage, float3 attackPoint, bool isCriticalDamage) {
    if (freeObjects.empty()) freeObjects.push_back(numberTemplate.Instantiate(&Owner()).Get<DropDamage>());
    DropDamage& number = *freeObjects.front();
    freeObjects.erase(freeObjects.begin());
    falling.push_back(number);

    const bool highest = damage >= Game::instance->MaxCardDamage();
    // A critical hit keeps the critical style even when it is also among the highest.
    number.textScale = isCriticalDamage ? criticalScale : highest ? highestScale : defaultScale;
    number.colorDamage = isCriticalDamage ? criticalColor : highest ? highestColor : defaultColor;
    number.shotAngle = Random::Range(minAngle, maxAngle);
    number.shotForce = Random::Range(minForce, maxForce);
    number.SetOriginPosition(attackPoint);
    number.damageTaken = damage;
    number.timeScale = timeScale;
    number.Owner().SetActive(true);
    number.Throw();
}

void DropDamageManager::Update() {
    for (DropDamage* number : falling) {
        // With `maxPositionY` at 5, a number is freed once its local y is below -5. The test comes
        // before the move, so a number that crosses the limit is put away by the next Update.
        if (number->Owner().LocalPosition().y < -maxPositionY) {
            Release(*number);
        } else {
            number->Fall();
        }
    }
    // Release marks a number by deactivating it, and the list is trimmed only here, because
    // erasing inside the loop would upset the iteration.
    std::erase_if(falling, [](const DropDamage* number) { return !number->Owner().ActiveSelf(); });
}

void DropDamageManager::Release(DropDamage& dropDamage) {
    dropDamage.Owner().SetActive(false);
    freeObjects.push_back(dropDamage);
}
