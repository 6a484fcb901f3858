#pragma once

#include "presentation/effects/DropDamage.h"

// Throws a number for every hit on the monster, from a pool that only grows. It moves them all itself, so that a hit
// needs no routine and no memory.
class DropDamageManager : public Component {
public:
    static DropDamageManager* Instance() { return instance; }

    Template numberTemplate;  // of an object with DropDamage
    float minAngle = 90;      // degrees
    float maxAngle = 90;
    float minForce = 0;
    float maxForce = 0;
    float timeScale = 1;
    float maxPositionY = 0;  // a number is put away this far below the manager

    // The highest style is for hits of at least the strongest cannon's damage.
    float defaultScale = 1;
    float highestScale = 1;
    float criticalScale = 1;
    DropDamage::Colors defaultColor;
    DropDamage::Colors highestColor;
    DropDamage::Colors criticalColor;

    void CreateDropDamage(SecuredDouble damage, float3 attackPoint, bool isCriticalDamage);

private:
    static inline Ref<DropDamageManager> instance;

    void Awake() override { instance = this; }
    void Update() override;

    void Release(DropDamage& dropDamage);

    std::vector<Ref<DropDamage>> freeObjects;
    std::vector<Ref<DropDamage>> falling;
};
