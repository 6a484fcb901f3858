/*
 * Loads the saved audio settings, plays music and effects through shared sources, and hands cannon
 * sounds to pooled players. Settings hold levels from 0 to 3, which are divided by
 * QualityLevelCount before they reach a source. ApplyEffectLevel passes a new effect volume to the
 * shared sources, the copies made by Loop and the volume that SoundItem reads at each start.
 * StartSoundItem lists a cannon's player, and DespawnSoundItem takes it out when its clip is over.
 */
#include "presentation/audio/SoundManager.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/pooling/Pool.h"
#include "presentation/audio/SoundItem.h"

using Kestrom::Settings;

namespace {

constexpr float MUSIC_FADE_SECONDS = 5;

bool IsLevel(float level) {
    // Fractions pass too: 1.5 gives a volume of 0.5. NaN fails both comparisons and is refused.
    return level >= 0 && level <= SoundManager::QualityLevelCount();
}

}  // namespace

void SoundManager::Awake() {
    if (instance) {
        Owner().DestroyNow();
        return;
    }
    instance = this;
    Owner().KeepAcrossLoads();

    soundEnabled = Settings::SoundEnabled();
    effectEnabled = Settings::EffectEnabled();
    // Sets only the field; PlayBackGroundSound puts it on the source when the music starts.
    soundVolume = Settings::SoundVolume() / QualityLevelCount();
    ApplyEffectLevel(Settings::EffectVolume());
}

void SoundManager::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::ADS_AUDIO_START, {this, &SoundManager::OnAudioStart});
    EventDispatcher::Instance().AddListener(EventName::ADS_AUDIO_FINISHED, {this, &SoundManager::OnAudioFinish});
}

void SoundManager::Start() {
    PlayBackGroundSound();
}

void SoundManager::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::ADS_AUDIO_START, {this, &SoundManager::OnAudioStart});
    EventDispatcher::Instance().RemoveListener(EventName::ADS_AUDIO_FINISHED, {this, &SoundManager::OnAudioFinish});
}

void SoundManager::SetSoundVolume(float level) {
    if (!IsLevel(level)) return;
    Settings::SetSoundVolume(level);
    soundVolume = level / QualityLevelCount();
    backGroundSound->SetVolume(soundVolume);
}

void SoundManager::SetEffectVolume(float level) {
    if (!IsLevel(level)) return;
    Settings::SetEffectVolume(level);
    ApplyEffectLevel(level);
}

void SoundManager::ApplyEffectLevel(float level) {
    effectVolume = level / QualityLevelCount();
    effectSound->SetVolume(effectVolume);
    effectLoopSound->SetVolume(effectVolume);
    for (AudioSource* const source : listLoopAudioSource) {
        // A listed source may have been destroyed in the meantime, which leaves its reference
        // null.
        if (source) source->SetVolume(effectVolume);
    }
    SoundItem::SetVolume(effectVolume);
}

void SoundManager::SetSoundEnabled(bool value) {
    // Without this check, switching on what is already on would call Play on the music again.
    if (value == soundEnabled) return;
    soundEnabled = value;
    Settings::SetSoundEnabled(value);
    if (value) {
        PlayBackGroundSound();
    } else {
        StopBackGroundSound();
    }
}

void SoundManager::SetEffectEnabled(bool value) {
    if (value == effectEnabled) return;
    effectEnabled = value;
    Settings::SetEffectEnabled(value);
    if (!value) {
        effectSound->Stop();
        effectLoopSound->Stop();
    }
}

void SoundManager::PlayBackGroundSound() {
    if (!soundEnabled) return;
    backGroundSound->clip = background;
    backGroundSound->SetVolume(soundVolume);
    backGroundSound->Play();
}

void SoundManager::PlayComicSound() {
    // A fade still running would raise the music again under the comic tune.
    musicFade.Stop();
    comicAudioSource->Play();
    backGroundSound->SetVolume(0);
}

void SoundManager::StopComicSound() {
    comicAudioSource->Stop();
    // Ends an earlier fade, so that two calls in a row do not leave two routines setting the same
    // volume.
    musicFade.Stop();
    musicFade = StartRoutine(FadeMusicIn());
}

Routine SoundManager::FadeMusicIn() {
    for (float elapsed = 0; elapsed < MUSIC_FADE_SECONDS; elapsed += Time::Delta()) {
        // Reads soundVolume in every frame, so a level changed during the fade is the one it ends
        // on. At a volume of 0.8, 2.5 of the 5 seconds give 0.4.
        backGroundSound->SetVolume(Lerp(0.0f, soundVolume, elapsed / MUSIC_FADE_SECONDS));
        co_await NextFrame();
    }
    // The loop ends before a step at the full volume, so it is set here.
    backGroundSound->SetVolume(soundVolume);
}

// The source already carries the effect volume; scaling the shot as well would square it.
void SoundManager::PlayEffectSound(const AudioClip* clip) {
    if (effectEnabled && clip) effectSound->PlayOneShot(*clip);
}

void SoundManager::PlaySoundCannonAttack(SoundIndex group, int id) {
    const AudioClip* const clip = CannonClip(group, &SoundGroup::attackSound);
    if (!clip) return;
    // Prepare players are listed under the same id, so an attack also cuts off its cannon's
    // prepare sound if that comes first in the list.
    const auto own = std::ranges::find_if(soundItems, [id](const SoundItem* item) { return item && item->id == id; });
    if (own != soundItems.end()) {
        (*own)->OnShown(*clip, id);
    } else {
        StartSoundItem(*clip, id);
    }
}

void SoundManager::PlaySoundCannonPrepare(SoundIndex group, int id) {
    if (const AudioClip* const clip = CannonClip(group, &SoundGroup::prepareSound)) StartSoundItem(*clip, id);
}

// Also forgets the players that a scene reload destroyed with their pool.
void SoundManager::DespawnSoundItem(const SoundItem& item) {
    std::erase_if(soundItems, [&item](const SoundItem* listed) { return !listed || listed == &item; });
}

// Null when there is nothing to play.
const AudioClip* SoundManager::CannonClip(SoundIndex group, const AudioClip* SoundGroup::*which) const {
    const auto found = std::ranges::find(cannonSounds, group, &SoundGroup::index);
    // Null when effects are off, the group has no entry or its clip is unset. If a group is
    // entered twice, the first entry counts.
    return effectEnabled && found != cannonSounds.end() ? (*found).*which : nullptr;
}

void SoundManager::StartSoundItem(const AudioClip& clip, int id) {
    Pool* const pool = SoundItem::FindPool();
    const Object* const player = pool ? pool->Spawn(soundObj) : nullptr;
    // Listed under its id from the start, so that the next attack can find it. Without a pool or a
    // player, the sound is left out.
    if (player) soundItems.emplace_back(player->Get<SoundItem>())->OnShown(clip, id);
}

AudioSource& SoundManager::Loop(const AudioClip& clip) {
    AudioSource& source = *loopAudioSource->Owner().Copy(&Owner()).Get<AudioSource>();
    PlayEffectLoop(source, clip);
    listLoopAudioSource.push_back(source);
    return source;
}

void SoundManager::PlayEffectLoop(AudioSource& source, const AudioClip& clip) const {
    if (!effectEnabled) return;
    source.clip = &clip;
    source.SetVolume(effectVolume);
    source.Play();
}

void SoundManager::StopEffectLoop(AudioSource* source) {
    if (!source || !source->IsPlaying()) return;
    source->Stop();
    // Only sources that Loop made are in the list; one that the caller brought to PlayEffectLoop
    // is stopped but not destroyed.
    if (std::erase(listLoopAudioSource, source) > 0) source->Owner().Destroy();
}
