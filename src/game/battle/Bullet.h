#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

// One flight: along the curve from `startPos` to `endPos` that is drawn towards `p1` and `p2`.
struct BulletInfor {
    float3 startPos;
    float3 endPos;
    float3 p1;
    float3 p2;
    SecuredDouble damage;
    float duration = 0;  // seconds
};

// What a hero throws. It flies nose first, and hits the monster when its time is up; removing it is the thrower's job.
class Bullet : public Component {
public:
    static constexpr const char* projectileAnim = "projectile_anim";

    void Init(const BulletInfor& infor) { StartRoutine(Fly(infor)); }

private:
    Routine Fly(BulletInfor infor);
};
