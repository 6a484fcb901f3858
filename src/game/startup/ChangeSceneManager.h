#pragma once

#include "game/startup/ChangeSceneEffect.h"

class SkeletalAnimation;

// Runs the transitions that cover the screen: the splash of an environment change, and the prestige effect under which
// the scene is reloaded. Its parent object is kept across loads, and with it whatever is playing.
class ChangeSceneManager : public Component {
public:
    using DataCallback = Delegate<void(double)>;

    static inline Ref<ChangeSceneManager> instance;

    Ref<Object> changeSceneCanvas;  // the parent of splash screens
    Template prestigeEffect;        // of an object with a ChangeSceneEffect
    std::string introState = "intro";
    std::string outtroState = "outtro";

    ChangeSceneStatus Status() const { return status; }
    void SetStatus(ChangeSceneStatus value) { status = value; }

    void ChangeScene(const Template& effect);

    // `relics` is what ResetScene hands on. A fake prestige, after a failed one, has granted nothing to fly in.
    void Prestige(double relics);
    void FakePrestige() { Prestige(0); }

    // Reloads the scene, and calls back a second after it has loaded.
    void ResetScene(DataCallback callBack) { LoadScene(std::move(callBack), data); }
    void LoadScene(DataCallback callBack, double value);

    // The template is of an object with a SkeletalAnimation. Each calls back when its animation is over.
    void ShowSplashscreen(const Template& splash, Action callBack);
    void HideSplashscreen(Action callBack);

private:
    void Awake() override;

    Routine RunEffect(Template effectTemplate);
    static Routine Reload(DataCallback callBack, double value);
    Routine Intro(Action callBack);
    Routine Outtro(Action callBack);
    Routine PlaySplash(std::string state, float seconds);

    ChangeSceneStatus status = ChangeSceneStatus::Idle;
    Ref<Object> splashScreen;
    Ref<SkeletalAnimation> anim;
    float introTime = 0;  // seconds
    float outtroTime = 0;
    double data = 0;
};
