/*
 * Works out which landscape a level has and rebuilds the background to match. ChooseEnvironment
 * sets the number of landscapes in turn and the frequency first, because GetEnviIndex wraps its
 * result by that number. ChangeEnvironment then runs as a chain of callbacks: the splash screen
 * covers the view, Rebuild swaps the background, the splash screen hides, and the caller's action
 * follows. Awake settles the scale factor that each new background is widened by.
 */
#include "game/battle/EnvironmentContainer.h"

#include "foundation/storage/Settings.h"
#include "game/battle/EnvironmentResource.h"
#include "game/battle/LevelData.h"
#include "game/startup/ChangeSceneManager.h"
#include "platform/render/Camera.h"

namespace {

int StoredLevel() {
    return std::clamp(Kestrom::Settings::CurrentLevel(), 1, LevelData::Instance().LevelCount());
}

}  // namespace

float3 EnvironmentContainer::GetMonsterPosition() const {
    // On a screen narrower than the background, the slot moves towards the middle: an aspect of
    // 0.45 against 0.5625 scales x by 0.8. Wider screens leave it alone.
    const float narrowing = std::min(Camera::Main()->Aspect() / backgroundAspect, 1.0f);
    return monsterSlot->Position() * float3(narrowing, 1, 1);
}

void EnvironmentContainer::UpdateEnvironmentResource(int level) {
    for (const EnvironmentAllocation& entry : EnvironmentResource::Instance().environmentAllocation) {
        // The last entry reached wins, which relies on the table rising. Below the first entry the
        // former length stays.
        if (entry.level <= level) environmentLength = entry.environmentLength;
    }
}

void EnvironmentContainer::UpdateEnvironmentFrequency(int level) {
    changeEnvironmentFrequency = DEFAULT_FREQUENCY;
    for (const LevelFrequency& entry : EnvironmentResource::Instance().enviFrequencyChanged) {
        // The comparison is strict: a frequency entered at level 20 first applies to level 21.
        if (entry.level < level) changeEnvironmentFrequency = entry.frequency;
    }
}

// Counts the changes before `level`, one stretch of equal frequency at a time.
int EnvironmentContainer::GetEnviIndex(int level) const {
    const std::vector<LevelFrequency>& stretches = EnvironmentResource::Instance().enviFrequencyChanged;
    int changes = 0;
    size_t now = 0;
    for (; now + 1 < stretches.size() && stretches[now + 1].level < level; ++now) {
        changes += (stretches[now + 1].level - stretches[now].level) / stretches[now].frequency;
    }
    // With frequency 5 from level 0 and 10 from level 20, level 31 counts 20 / 5 = 4 changes, then
    // (31 - 1 - 20) / 10 = 1 more. Of 3 landscapes, 5 % 3 picks index 2.
    changes += (level - 1 - stretches[now].level) / stretches[now].frequency;
    return changes % environmentLength;
}

bool EnvironmentContainer::ShouldChangeEnvironment(int level) const {
    if (level >= LevelData::Instance().LevelCount()) return false;
    int stretchStart = 0;
    for (const LevelFrequency& entry : EnvironmentResource::Instance().enviFrequencyChanged) {
        if (entry.level < level) stretchStart = entry.level;
    }
    // Counted from the start of the stretch, as in GetEnviIndex: with a stretch from 20 at
    // frequency 10, beating level 30 brings the change that level 31 shows. The frequency is the
    // one last stored by UpdateEnvironmentFrequency.
    return (level - stretchStart) % changeEnvironmentFrequency == 0;
}

void EnvironmentContainer::ChangeEnvironment(Action callBack) {
    const LevelData& levels = LevelData::Instance();
    const bool atBoss = Kestrom::Settings::CurrentLap() == levels.BaseLapCount();
    // `atBoss` adds 1 when true, so at the boss of level 5 the landscape of level 6 is chosen,
    // capped at the last level.
    ChooseEnvironment(std::min(StoredLevel() + atBoss, levels.LevelCount()));

    const Action uncover = [callBack] { ChangeSceneManager::instance->HideSplashscreen(callBack); };
    ChangeSceneManager::instance->ShowSplashscreen(splashTemplate(EnvironmentResource::Instance().splashScreens[index]),
                                                   {this, [this, uncover] { Regenerate(uncover); }});
}

void EnvironmentContainer::Regenerate(Action callBack) {
    StartRoutine(Rebuild(std::move(callBack)));
}

void EnvironmentContainer::Awake() {
    backgroundScaleFactor = std::max(Camera::Main()->Aspect() / backgroundAspect, 1.0f);
    Widen(*slots);
}

void EnvironmentContainer::Start() {
    ChooseEnvironment(StoredLevel());
}

void EnvironmentContainer::ChooseEnvironment(int level) {
    UpdateEnvironmentResource(level);
    UpdateEnvironmentFrequency(level);
    index = GetEnviIndex(level);
}

void EnvironmentContainer::Widen(Object& object) const {
    // This multiplies the present scale, so it must run only once on each object.
    object.SetLocalScale(object.LocalScale() * float3(backgroundScaleFactor, backgroundScaleFactor, 1));
}

Routine EnvironmentContainer::Rebuild(Action callBack) {
    if (background) background->Destroy();
    co_await NextFrame();
    background =
        backgroundTemplate(EnvironmentResource::Instance().environments[index].background).Instantiate(&Owner());
    Widen(*background);
    co_await NextFrame();
    callBack();
}
