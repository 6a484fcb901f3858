/*
 * Gives the debug screens their captioned button and ties their popups to the HUD1, which must
 * already be in the scene when a popup root is made or a popup is opened.
 */
#include "scene/debug/DebugParts.h"

#include "platform/objects/Scene.h"
#include "presentation/frames/HUD1.h"

Widget<RippleButton> AddToolButton(const Container& parent, Tone tone, std::string_view caption, float width,
                                   float height) {
    const auto button = parent.Button(tone).Sized(width, height);
    button.Value(Ink::Light(26), caption).Fill(10, 4, 10, 12);
    return button;
}

void OpenPopup(MonoFrame& frame) {
    HUD1::instance->Show(frame, true, {}, false, true);
}

Object& AddPopupRoot(std::string name) {
    return AsWidget(Scene::Find<HUD1>()->Owner()).Group(std::move(name)).Hidden();
}
