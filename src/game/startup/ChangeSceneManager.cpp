/*
 * Plays screen-covering transitions as routines and reports the running one through its status.
 * Prestige stores the relics and starts its effect; ResetScene later reloads the scene and passes
 * the stored number to its callback. A splash is shown first and hidden later, both calls sharing
 * the splash object and its animation.
 */
#include "game/startup/ChangeSceneManager.h"

#include "foundation/util/Logger.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Scene.h"

namespace {

constexpr float SECONDS_AFTER_LOAD = 1;
constexpr float SECONDS_BEFORE_INTRO = 0.4f;

bool Has(const SkeletalAnimation& skeleton, const std::string& animation) {
    return std::ranges::count(skeleton.AnimationNames(), animation) > 0;
}

}  // namespace

void ChangeSceneManager::ChangeScene(const Template& effect) {
    StartRoutine(RunEffect(effect));
}

void ChangeSceneManager::Prestige(double relics) {
    data = relics;
    ChangeScene(prestigeEffect);
}

void ChangeSceneManager::LoadScene(DataCallback callBack, double value) {
    Logger::DebugFormat("{0}--------", value);
    StartRoutine(Reload(std::move(callBack), value));
}

void ChangeSceneManager::ShowSplashscreen(const Template& splash, Action callBack) {
    splashScreen = splash.Instantiate(changeSceneCanvas);
    anim = splashScreen->Get<SkeletalAnimation>();
    if (Has(*anim, introState)) introTime = anim->Duration(introState);
    if (Has(*anim, outtroState)) outtroTime = anim->Duration(outtroState);
    status = ChangeSceneStatus::Environment;
    StartRoutine(Intro(std::move(callBack)));
}

void ChangeSceneManager::HideSplashscreen(Action callBack) {
    StartRoutine(Outtro(std::move(callBack)));
}

void ChangeSceneManager::Awake() {
    // A reload creates the manager again while the first one lives on, so the newcomer removes
    // itself.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().Parent()->KeepAcrossLoads();
}

// The template is taken by value, since the routine runs on after the caller's reference may be
// gone.
Routine ChangeSceneManager::RunEffect(Template effectTemplate) {
    const Ref<ChangeSceneEffect> effect = effectTemplate.Instantiate(&Owner()).Get<ChangeSceneEffect>();
    status = effect->Status();
    effect->Setup({});
    while (!effect->IsDoneEffect()) co_await NextFrame();
    status = ChangeSceneStatus::Idle;
    effect->Owner().Destroy();
}

Routine ChangeSceneManager::Reload(DataCallback callBack, double value) {
    Scene::Reload();
    while (Scene::IsLoading()) co_await NextFrame();
    // This wait outlives the old scene because the manager's parent is kept across loads.
    co_await WaitSeconds(SECONDS_AFTER_LOAD);
    callBack(value);
}

Routine ChangeSceneManager::Intro(Action callBack) {
    co_await WaitSeconds(SECONDS_BEFORE_INTRO);
    co_await PlaySplash(introState, introTime);
    // Idle is set before the callback, which may thus start another transition without its status
    // being overwritten here.
    status = ChangeSceneStatus::Idle;
    callBack();
}

Routine ChangeSceneManager::Outtro(Action callBack) {
    co_await PlaySplash(outtroState, outtroTime);
    splashScreen->Destroy();
    callBack();
}

// The extra frame lets the last pose be drawn.
Routine ChangeSceneManager::PlaySplash(std::string state, float seconds) {
    // A skeleton without this animation skips it, and the callback still comes.
    if (Has(*anim, state)) anim->Play(state);
    co_await WaitSeconds(seconds);
    co_await NextFrame();
}
