#pragma once

#include "platform/objects/Component.h"
#include "scene/kit/Palette.h"

class Control;
class Image;

// Keeps a button's picture in its tone, or grey while the button is not interactable. Code that swaps the picture
// itself is left alone until that changes.
class ButtonFace : public Component {
public:
    ButtonFace(Control& control, Image& image, Tone tone);

    static const Sprite& SpriteOf(Tone tone);

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();

    Ref<Control> control;
    Ref<Image> image;
    Tone tone;
    bool wasInteractable = true;
};
