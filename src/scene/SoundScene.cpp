/*
 * Builds two objects: a pool manager with one pool of sound players, and the SoundManager with its
 * clips and audio sources. Both are given the same soundItem template, which is what links the
 * manager to the pool. The pool is built first, so it wakes ahead of the manager.
 */
#include "scene/SoundScene.h"

#include "foundation/util/pooling/ObjectPoolManager.h"
#include "foundation/util/pooling/Pool.h"
#include "platform/objects/Scene.h"
#include "presentation/audio/SoundItem.h"
#include "presentation/audio/SoundManager.h"

namespace {

// Handed to the pool together with the template.
constexpr int PRELOADED_PLAYERS = 12;

// In the order of SoundIndex.
constexpr const char* CANNON_FAMILIES[]{"wood", "iron", "gold", "frost", "fire", "cosmic"};

// Pairs a field of SoundManager with the name of its clip, so that one loop in BuildSound can fill
// them all. A new clip field needs a row here, or BuildSound leaves it unset. The text is used for
// the lookup as it stands, so its spelling must be that of the asset, "buttonNotAvaiable"
// included.
constexpr std::pair<const AudioClip * SoundManager::*, std::string_view> CLIPS[]{
    {&SoundManager::background, "background"},
    {&SoundManager::tap, "tap"},
    {&SoundManager::coinDrop, "coinDrop"},
    {&SoundManager::collectCoin, "collectCoin"},
    {&SoundManager::gemGenerate, "gemGenerate"},
    {&SoundManager::gemCollect, "gemCollect"},
    {&SoundManager::openCard, "openCard"},
    {&SoundManager::mergeCard, "mergeCard"},
    {&SoundManager::swapCard, "swapCard"},
    {&SoundManager::prestigePrepare, "prestigePrepare"},
    {&SoundManager::prestigeLaunch, "prestigeLaunch"},
    {&SoundManager::prestigeCritical, "prestigeCritical"},
    {&SoundManager::prestigeDamage, "prestigeDamage"},
    {&SoundManager::prestigeGold, "prestigeGold"},
    {&SoundManager::luckyBoxDrop, "luckyBoxDrop"},
    {&SoundManager::boxDrop, "boxDrop"},
    {&SoundManager::newCard, "newCard"},
    {&SoundManager::bossRace, "bossRace"},
    {&SoundManager::soundLuckyBoxOpen, "soundLuckyBoxOpen"},
    {&SoundManager::soundLuckyBoxMaxed, "soundLuckyBoxMaxed"},
    {&SoundManager::soundLuckyBoxRerollClose, "soundLuckyBoxRerollClose"},
    {&SoundManager::soundLuckyBoxRerollChanging, "soundLuckyBoxRerollChanging"},
    {&SoundManager::soundLuckyBoxRerollOpen, "soundLuckyBoxRerollOpen"},
    {&SoundManager::soundBreakPig, "soundBreakPig"},
    {&SoundManager::soundPigEntrance, "soundPigEntrance"},
    {&SoundManager::startMergeDamage, "startMergeDamage"},
    {&SoundManager::endMergeDamage, "endMergeDamage"},
    {&SoundManager::buttonClick, "buttonClick"},
    {&SoundManager::buttonNotAvaiable, "buttonNotAvaiable"},
    {&SoundManager::openTab, "openTab"},
    {&SoundManager::closeTab, "closeTab"},
    {&SoundManager::notification, "notification"},
    {&SoundManager::achievementPassed, "achievementPassed"},
    {&SoundManager::submitFail, "submitFail"},
    {&SoundManager::buyPiece, "buyPiece"},
    {&SoundManager::fallenBean, "fallenBean"},
    {&SoundManager::fallenGold, "fallenGold"},
    {&SoundManager::showPiece, "showPiece"},
};

// Templates of plain functions are equal in every scene, so the manager that outlives a reload is served by the new
// scene's pool.
void BuildSoundItem(Object& object) {
    AudioSource& source = object.Add<AudioSource>();
    object.Add<SoundItem>().audioSource = source;
}

// Sets only the looping; the clip is left to whoever uses the source.
void BuildLoopSource(Object& object) {
    object.Add<AudioSource>().loop = true;
}

// Makes one copy of a looping source under `parent` and returns its AudioSource, which belongs to
// that copy and not to the caller.
AudioSource* AddLoopSource(Object& parent, std::string name) {
    return Template(std::move(name), &BuildLoopSource).Instantiate(&parent).Get<AudioSource>();
}

}  // namespace

void BuildSound() {
    const Template soundItem("SoundItem", &BuildSoundItem);
    Object& pools = Scene::Create("ObjectPoolManager");
    pools.Add<ObjectPoolManager>();
    // The child is named by POOL_NAME, the constant that identifies this pool, and not by the
    // template's own name.
    pools.AddChild(std::string(SoundItem::POOL_NAME))
        .Add<Pool>()
        .poolOptions.emplace_back(soundItem, PRELOADED_PLAYERS);

    Object& object = Scene::Create("SoundManager");
    SoundManager& sound = object.Add<SoundManager>();
    // Stores the address of the clip, so the clip has to live as long as the manager.
    for (const auto& [field, name] : CLIPS) sound.*field = &AudioClip::Named(name);
    // A std::string, so that + can join the names: "wood" gives "woodAttack" and "woodPrepare".
    for (const std::string family : CANNON_FAMILIES) {
        // The index is the size before the entry is added, so "wood" gets 0 and "cosmic" 5.
        // Reordering the families would therefore give cannons each other's sounds.
        sound.cannonSounds.push_back({SoundIndex(sound.cannonSounds.size()), &AudioClip::Named(family + "Attack"),
                                      &AudioClip::Named(family + "Prepare")});
    }
    sound.soundObj = soundItem;
    // The one source here that is not set to loop.
    sound.effectSound = object.AddChild("Effects").Add<AudioSource>();
    sound.effectLoopSound = AddLoopSource(object, "EffectLoop");
    sound.backGroundSound = AddLoopSource(object, "Music");
    sound.loopAudioSource = AddLoopSource(object, "ExtraLoop");
    sound.comicAudioSource = AddLoopSource(object, "ComicMusic");
    // Of the sources built here only this one gets its clip at once.
    sound.comicAudioSource->clip = &AudioClip::Named("comic");
}
