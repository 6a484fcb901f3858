/*
 * Moves the bullet along a cubic Bezier curve frame by frame, turned to the curve's tangent, and
 * then strikes the current arena's monster.
 */
#include "game/battle/Bullet.h"

#include "foundation/util/Bezier.h"
#include "game/battle/Arena.h"
#include "game/battle/Monster.h"

Routine Bullet::Fly(BulletInfor infor) {
    // A duration of 0 skips the loop, so nothing is divided by zero and the hit lands at once.
    for (float elapsed = 0; elapsed < infor.duration; elapsed += Time::Delta()) {
        const float t = elapsed / infor.duration;
        const float3 heading = Bezier::Differentiate(t, infor.startPos, infor.p1, infor.p2, infor.endPos);
        Owner().SetPosition(Bezier::CalculateCubicBezierPoint(t, infor.startPos, infor.p1, infor.p2, infor.endPos));
        Owner().SetRotation(std::atan2(heading.y, heading.x) * 180 / PI);
        co_await NextFrame();
    }
    Arena::current->monster->AttackDamage(double(infor.damage), false, false, false);
}
