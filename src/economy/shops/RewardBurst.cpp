/*
 * Spawns a pooled burst under a parent and starts its animation. The caller has to despawn it, as
 * ChestPopup::ClearResult does.
 */
#include "economy/shops/RewardBurst.h"

#include "foundation/util/pooling/PoolingMaster.h"
#include "platform/animation/SkeletalAnimation.h"

Object& SpawnRewardBurst(const Template& burst, Object& parent, float2 position) {
    Object& object = vek::pooling::PoolingMaster::Spawn(burst, &parent);
    object.SetLocalPosition({position, 0});
    object.Get<SkeletalAnimation>()->Play("animation");
    return object;
}
