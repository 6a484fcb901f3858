/*
 * Takes a trail from the front of the idle list, or makes one when it is empty, and starts it
 * between the two points converted for the UI camera. At the end of its flight the trail calls
 * back, to be listed as idle again and to show the stars where it landed.
 */
#include "presentation/effects/MergeParticleManager.h"

#include "platform/animation/SkeletalAnimation.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/MergeParticle.h"

void MergeParticleManager::Spawn(float3 startPos, float3 endPos) {
    if (poolingList.empty()) poolingList.push_back(GenNewParticle());
    MergeParticle& particle = *poolingList.front();
    poolingList.erase(poolingList.begin());
    const CameraExchange& cameras = *CameraExchange::Instance();
    particle.Setup(cameras.MainToUI(startPos), cameras.MainToUI(endPos));
}

void MergeParticleManager::HideParticle(MergeParticle& particle) {
    particle.SetActive(false);
    poolingList.push_back(particle);
}

void MergeParticleManager::PlayStarParticle(float3 position) {
    // All arrivals share this one object, so a new one moves the stars away from the place of the
    // last.
    mergeStar->Owner().SetActive(true);
    mergeStar->Owner().SetPosition(position);
    mergeStar->Play("animation");
}

MergeParticle& MergeParticleManager::GenNewParticle() {
    MergeParticle& particle = *particleTemplate.Instantiate(&Owner()).Get<MergeParticle>();
    // The trail calls this manager when it lands, so it needs the reference before its first
    // flight.
    particle.SetParticleManager(*this);
    return particle;
}
