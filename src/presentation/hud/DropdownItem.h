#pragma once

#include "platform/ui/Image.h"

// Stripes a list: a row at an odd place among its siblings takes a darker background.
class DropdownItem : public Component {
public:
    Ref<Image> backgroundImage;
    Color darkColor;

    void SetBackgroundColor(const Color& color) { backgroundImage->color = color; }

private:
    void Start() override {
        if (Owner().SiblingIndex() % 2 == 1) SetBackgroundColor(darkColor);
    }
};
