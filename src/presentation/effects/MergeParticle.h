#pragma once

#include "platform/objects/Component.h"

class MergeParticleManager;

// The glowing trail from a merged cannon to the monster. It speeds up along a curve that leaves the cannon's column and
// ends in the monster's row.
class MergeParticle : public Component {
public:
    static float EaseInQuad(float start, float end, float value) { return start + (end - start) * value * value; }

    float flyTime = 1.1f;  // seconds

    void SetParticleManager(MergeParticleManager& manager);

    // Starts the flight between two points of the UI camera's world.
    void Setup(float3 startPos, float3 endPos);

    void Hide();
    void SetActive(bool active) { Owner().SetActive(active); }

private:
    Routine Fly(float3 startPos, float3 endPos);

    Ref<MergeParticleManager> particleManager;
};
