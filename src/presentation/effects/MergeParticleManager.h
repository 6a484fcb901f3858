#pragma once

#include "platform/objects/Component.h"

class MergeParticle;
class SkeletalAnimation;

// Sends the trails of merges to the monster, and shows the burst of stars where one arrives.
class MergeParticleManager : public Component {
public:
    static MergeParticleManager* Instance() { return instance; }

    Template particleTemplate;  // of an object with MergeParticle
    Ref<SkeletalAnimation> mergeStar;

    // Between two points of the main camera's world.
    void Spawn(float3 startPos, float3 endPos);

    void HideParticle(MergeParticle& particle);
    void PlayStarParticle(float3 position);

private:
    static inline Ref<MergeParticleManager> instance;

    void Awake() override { instance = this; }
    MergeParticle& GenNewParticle();

    std::vector<Ref<MergeParticle>> poolingList;
};
