/*
 * Declares the component through which other code plays sound, reached by `instance`. The one-line
 * effect methods each hand a clip field to PlayEffectSound, which does nothing when effects are
 * off or the clip is null, so callers need no checks of their own. Lasting sounds go through Loop
 * or PlayEffectLoop and end with StopEffectLoop, while cannon sounds get pooled players that end
 * by themselves. Levels come in through the setters and are kept as volumes from 0 to 1.
 */
#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "presentation/audio/SoundGroup.h"

class SoundItem;

// The game's one sound service: the music, an effect for each event, the cannons' sounds, and the two volume settings.
// The first one made lasts through scene reloads, so the music plays on.
class SoundManager : public Component {
public:
    // Null until the first Awake. A later copy finds it set and destroys its own object.
    static inline Ref<SoundManager> instance;

    // Off, low, medium and high.
    static constexpr std::array<float, 4> QualityLevel{0, 1, 2, 3};
    // The highest level, 3, and not the number of entries, 4. As the divisor it turns level 3 into
    // volume 1 and level 2 into about 0.67.
    static constexpr float QualityLevelCount() { return QualityLevel.back(); }

    // "Sound" is the music. The getters give a volume from 0 to 1; the setters take a level, and ignore any other
    // number.
    float SoundVolume() const { return soundVolume; }
    float EffectVolume() const { return effectVolume; }
    // Don't pass a getter's result back in: level 2 reads as about 0.67, which would be taken for
    // a level and give about 0.22.
    void SetSoundVolume(float level);
    void SetEffectVolume(float level);

    bool SoundEnabled() const { return soundEnabled; }
    bool EffectEnabled() const { return effectEnabled; }
    // A real change is saved, and starts or stops the music at once.
    void SetSoundEnabled(bool value);
    // Switching off stops the two shared effect sources; switching on again starts nothing until
    // the next play call.
    void SetEffectEnabled(bool value);

    // Does nothing while the music is switched off, so it can be called without asking first.
    void PlayBackGroundSound();
    void StopBackGroundSound() { backGroundSound->Stop(); }

    // The music goes on silently under the comic tune, and fades back in after it.
    void PlayComicSound();
    // The fade starts from silence and takes five seconds; a second call starts it over.
    void StopComicSound();

    void PlayEffectSound(const AudioClip* clip);
    void PlaySoundTap() { PlayEffectSound(tap); }
    void PlaySoundOpenCard() { PlayEffectSound(openCard); }
    void PlaySoundMergeCard() { PlayEffectSound(mergeCard); }
    void PlaySoundSwapCard() { PlayEffectSound(swapCard); }
    void PlaySoundGenGem() { PlayEffectSound(gemGenerate); }
    void PlaySoundGemCollect() { PlayEffectSound(gemCollect); }
    void PlaySoundCoinDrop() { PlayEffectSound(coinDrop); }
    void PlaySoundCoinCollect() { PlayEffectSound(collectCoin); }
    void PlaySoundSubmitFail() { PlayEffectSound(submitFail); }
    void PlaySoundBuyPiece() { PlayEffectSound(buyPiece); }
    void PlaySoundGold() { PlayEffectSound(fallenGold); }
    void PlaySoundBean() { PlayEffectSound(fallenBean); }
    void PlaySoundShowPiece() { PlayEffectSound(showPiece); }
    void PlaySoundPrestigePrepare() { PlayEffectSound(prestigePrepare); }
    void PlaySoundPrestigeLauch() { PlayEffectSound(prestigeLaunch); }
    void PlaySoundPrestigeCritical() { PlayEffectSound(prestigeCritical); }
    void PlaySoundPrestigeDamage() { PlayEffectSound(prestigeDamage); }
    void PlaySoundPrestigeGold() { PlayEffectSound(prestigeGold); }
    void PlaySoundButtonClick() { PlayEffectSound(buttonClick); }
    void PlaySoundButtonNotAvailable() { PlayEffectSound(buttonNotAvaiable); }
    void PlaySoundOpenTab() { PlayEffectSound(openTab); }
    void PlaySoundCloseTab() { PlayEffectSound(closeTab); }
    void PlaySoundNotification() { PlayEffectSound(notification); }
    void PlaySoundAchievementPassed() { PlayEffectSound(achievementPassed); }
    void PlaySoundLuckyBoxDrop() { PlayEffectSound(luckyBoxDrop); }
    void PlaySoundNewCard() { PlayEffectSound(newCard); }
    void PlaySoundBossRace() { PlayEffectSound(bossRace); }
    void PlaySoundBoxDrop() { PlayEffectSound(boxDrop); }
    void PlaySoundLuckyBoxOpen() { PlayEffectSound(soundLuckyBoxOpen); }
    void PlaySoundLuckyBoxMaxed() { PlayEffectSound(soundLuckyBoxMaxed); }
    void PlaySoundLuckyBoxRerollClose() { PlayEffectSound(soundLuckyBoxRerollClose); }
    void PlaySoundLuckyBoxRerollChanging() { PlayEffectSound(soundLuckyBoxRerollChanging); }
    void PlaySoundLuckyBoxRerollOpen() { PlayEffectSound(soundLuckyBoxRerollOpen); }
    void PlaySoundStartMergeDamage() { PlayEffectSound(startMergeDamage); }
    void PlaySoundEndMergeDamage() { PlayEffectSound(endMergeDamage); }
    void PlaySoundBreakPig() { PlayEffectSound(soundBreakPig); }
    void PlaySoundPigEntrance() { PlayEffectSound(soundPigEntrance); }

    // `id` tells the cannons apart: an attack takes over the player that its cannon already has.
    void PlaySoundCannonAttack(SoundIndex group, int id);
    // Takes another player from the pool each time, without looking for one the cannon already
    // has.
    void PlaySoundCannonPrepare(SoundIndex group, int id);
    // Called by the player itself when its clip is over. It only drops the list entry; the player
    // then returns itself to the pool.
    void DespawnSoundItem(const SoundItem& item);

    // Loop makes a source of its own for the clip, which StopEffectLoop destroys.
    AudioSource& Loop(const AudioClip& clip);
    // The source gets the effect volume as it starts. Later changes of the level reach it only if
    // Loop made it.
    void PlayEffectLoop(AudioSource& source, const AudioClip& clip) const;
    // Null or a source that is not playing is left alone. Don't use a source from Loop after
    // stopping it here, as its object is destroyed.
    void StopEffectLoop(AudioSource* source);

    const AudioClip* background = nullptr;
    const AudioClip* tap = nullptr;
    const AudioClip* coinDrop = nullptr;
    const AudioClip* collectCoin = nullptr;
    const AudioClip* gemGenerate = nullptr;
    const AudioClip* gemCollect = nullptr;
    const AudioClip* openCard = nullptr;
    const AudioClip* mergeCard = nullptr;
    const AudioClip* swapCard = nullptr;
    const AudioClip* prestigePrepare = nullptr;
    const AudioClip* prestigeLaunch = nullptr;
    const AudioClip* prestigeCritical = nullptr;
    const AudioClip* prestigeDamage = nullptr;
    const AudioClip* prestigeGold = nullptr;
    const AudioClip* luckyBoxDrop = nullptr;
    const AudioClip* boxDrop = nullptr;
    const AudioClip* newCard = nullptr;
    const AudioClip* bossRace = nullptr;
    const AudioClip* soundLuckyBoxOpen = nullptr;
    const AudioClip* soundLuckyBoxMaxed = nullptr;
    const AudioClip* soundLuckyBoxRerollClose = nullptr;
    const AudioClip* soundLuckyBoxRerollChanging = nullptr;
    const AudioClip* soundLuckyBoxRerollOpen = nullptr;
    const AudioClip* soundBreakPig = nullptr;
    const AudioClip* soundPigEntrance = nullptr;
    const AudioClip* startMergeDamage = nullptr;
    const AudioClip* endMergeDamage = nullptr;
    const AudioClip* buttonClick = nullptr;
    const AudioClip* buttonNotAvaiable = nullptr;
    const AudioClip* openTab = nullptr;
    const AudioClip* closeTab = nullptr;
    const AudioClip* notification = nullptr;
    const AudioClip* achievementPassed = nullptr;
    const AudioClip* submitFail = nullptr;
    const AudioClip* buyPiece = nullptr;
    const AudioClip* fallenBean = nullptr;
    const AudioClip* fallenGold = nullptr;
    const AudioClip* showPiece = nullptr;

    // This source and effectLoopSound must be set before Awake, which already gives them their
    // volume without a null check.
    Ref<AudioSource> effectSound;
    Ref<AudioSource> effectLoopSound;
    Ref<AudioSource> backGroundSound;
    Ref<AudioSource> loopAudioSource;  // on an object made from a template, which Loop copies
    Ref<AudioSource> comicAudioSource;
    // What the pool spawns for a cannon sound; it must carry a SoundItem, which is used unchecked.
    Template soundObj;
    // Searched by index, so the order of the entries is free; a group without one stays silent.
    std::vector<SoundGroup> cannonSounds;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Music and effects go on under an ad.
    void OnAudioStart() const {}
    void OnAudioFinish() const {}

    // Takes a level, not a volume, and does not save it, so Awake can use it for the value just
    // loaded.
    void ApplyEffectLevel(float level);
    // `which` chooses between the attack and the prepare clip, so both share one lookup.
    const AudioClip* CannonClip(SoundIndex group, const AudioClip* SoundGroup::*which) const;
    void StartSoundItem(const AudioClip& clip, int id);
    Routine FadeMusicIn();

    float soundVolume = 1;
    float effectVolume = 1;
    bool soundEnabled = true;
    bool effectEnabled = true;
    // The sources made by Loop, kept so that a change of level reaches them while they play.
    std::vector<Ref<AudioSource>> listLoopAudioSource;
    // Entries turn null when their objects are destroyed, so check before reading an id.
    std::vector<Ref<SoundItem>> soundItems;
    // Kept so that the comic tune can end a fade that is under way.
    RoutineHandle musicFade;
};
