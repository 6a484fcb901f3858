#pragma once

#include "platform/objects/Component.h"

// Keeps a background as wide as the caption and the icon that stand on it.
class GroupWidthScaler : public Component {
public:
    Ref<Object> status;     // with a Text
    Ref<Object> pieceIcon;  // with an Image
    Ref<Object> thisBackground;
    float paddingSide = 0;

private:
    // Late, so that even the first frame is drawn to fit.
    void LateUpdate() override;
};
