/*
 * Builds the canvas that holds the ChangeSceneManager and describes the full-screen figures shown
 * during a change. Both kinds of figure start from AddCurtain; the prestige one also ties its
 * animation's events to a PrestigeEffect, so the animation sets the pace of the reset.
 */
#include "scene/battle/SceneChange.h"

#include "game/startup/ChangeSceneManager.h"
#include "game/startup/PrestigeEffect.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Scene.h"
#include "scene/Stage.h"

namespace {

constexpr int ABOVE_FLYING_REWARDS = 1;

// A figure in the middle of the screen, which keeps every press from what it hides.
SkeletalAnimation& AddCurtain(Object& object, std::string_view figure) {
    AsWidget(object).Fill().Shade(Color().WithAlpha(0)).Solid();
    return object.Add<SkeletalAnimation>(figure);
}

void BuildPrestigeEffect(Object& object) {
    SkeletalAnimation& curtain = AddCurtain(object, "prestige");
    PrestigeEffect& effect = object.Add<PrestigeEffect>();
    // Subscribed before Play, so that an event at the very start of the animation still finds its
    // handler.
    curtain.EventRaised += {&effect, [&effect](std::string_view event) {
                                if (event == "ResetScene") effect.ResetScene();
                                if (event == "DoneEffect") effect.DoneEffect();
                            }};
    curtain.Play("animation");
}

}  // namespace

void BuildSceneChange() {
    Object& object = Stage::AddCanvas("Transitions", Stage::POPUPS, "Overlay", ABOVE_FLYING_REWARDS).Owner();
    object.SetParent(&Scene::Create("Scene change"));

    ChangeSceneManager& manager = object.Add<ChangeSceneManager>();
    manager.changeSceneCanvas = object;
    manager.prestigeEffect = {"Prestige effect", &BuildPrestigeEffect};
}

Template SplashTemplate(const std::string& figure) {
    // The figure's name is captured by value, because the template can be used after the caller's
    // string is gone.
    return {"Splash screen", [figure](Object& object) { AddCurtain(object, figure); }};
}
