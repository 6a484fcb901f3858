/*
 * Flies a pooled trail to its goal, hands it back to the manager, and then sets off the stars and
 * the sound. The manager must be set before the flight ends.
 */
#include "presentation/effects/MergeParticle.h"

#include "platform/render/TrailRenderer.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/MergeParticleManager.h"

void MergeParticle::SetParticleManager(MergeParticleManager& manager) {
    particleManager = manager;
}

void MergeParticle::Setup(float3 startPos, float3 endPos) {
    Owner().SetPosition(startPos);
    SetActive(true);
    // Without this, a reused trail would draw a streak from its last place to the new start.
    Owner().Get<TrailRenderer>()->Clear();
    StartRoutine(Fly(startPos, endPos));
}

void MergeParticle::Hide() {
    particleManager->HideParticle(*this);
}

Routine MergeParticle::Fly(float3 startPos, float3 endPos) {
    const float3 corner{startPos.x, endPos.y, 1};
    for (float time = 0; time < flyTime;) {
        time += Time::Delta();
        const float done = EaseInQuad(0, 1, time / flyTime);
        // From (0, 0) to (4, 4) the corner is (0, 4). At `done` 0.5 the inner point is (2, 4) and
        // the trail is at (1, 2).
        Owner().SetPosition(Lerp(startPos, Lerp(corner, endPos, done), done));
        co_await NextFrame();
    }
    Owner().SetPosition(endPos);
    // Nothing is awaited after this, so the stars and the sound follow in the same frame.
    Hide();
    particleManager->PlayStarParticle(endPos);
    SoundManager::instance->PlaySoundEndMergeDamage();
}
