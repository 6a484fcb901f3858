#pragma once

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

// One star of the rate popup. A tap lights it and those before it, and that is all it does. It tints its object's
// image.
class RateStar : public Component {
public:
    int index = 0;
    Color normalColor;
    Color highLightColor;

    void OnStarClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    void LightUpTo(int lastLit);
};
