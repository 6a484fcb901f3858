/*
 * Plays a clip on a pooled player and gives the player back when the clip's time is up. OnShown
 * stops the running routine first, or the countdown of the earlier clip would return the player in
 * the middle of the new one.
 */
#include "presentation/audio/SoundItem.h"

#include "foundation/util/pooling/ObjectPoolManager.h"
#include "foundation/util/pooling/Pool.h"
#include "platform/objects/EngineState.h"
#include "presentation/audio/SoundManager.h"

namespace {

struct State {
    float volume = 1;
};

}  // namespace

Pool* SoundItem::FindPool() {
    const ObjectPoolManager* const pools = ObjectPoolManager::Instance();
    return pools ? pools->Find(POOL_NAME) : nullptr;
}

float SoundItem::Volume() {
    return EngineState<State>().volume;
}

void SoundItem::SetVolume(float volume) {
    EngineState<State>().volume = volume;
}

void SoundItem::OnShown(const AudioClip& clip, int instanceId) {
    id = instanceId;
    StopAllRoutines();
    StartRoutine(Play(&clip));
}

Routine SoundItem::Play(const AudioClip* clip) {
    audioSource->SetVolume(Volume());
    audioSource->clip = clip;
    audioSource->Play();
    co_await WaitSeconds(clip->length);
    // Leaves the manager's list first, so that no attack finds a player already back in the pool.
    SoundManager::instance->DespawnSoundItem(*this);
    if (Pool* const pool = FindPool()) pool->DeSpawn(Owner());
}
