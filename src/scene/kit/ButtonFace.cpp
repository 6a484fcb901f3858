/*
 * Swaps a button's sprite when its control changes state.
 */
#include "scene/kit/ButtonFace.h"

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

ButtonFace::ButtonFace(Control& control, Image& image, Tone tone) : control(control), image(image), tone(tone) {}

const Sprite& ButtonFace::SpriteOf(Tone tone) {
    // Indexed by Tone, so the order must match the enum's.
    constexpr std::string_view SPRITES[] = {"ui/button_confirm", "ui/button_navigate", "ui/button_danger",
                                            "ui/button_gold",    "ui/button_gem",      "ui/button_relic",
                                            "ui/button_orange",  "ui/button_disabled"};
    return Sprite::Named(SPRITES[int(tone)]);
}

void ButtonFace::Follow() {
    // Stores the new state and compares the old one with it. As wasInteractable starts true, a
    // button that is enabled from the start keeps the picture it was built with.
    if (std::exchange(wasInteractable, control->interactable) == control->interactable) return;
    image->sprite = &SpriteOf(control->interactable ? tone : Tone::Disabled);
}
