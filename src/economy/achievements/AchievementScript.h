#pragma once

#include "presentation/frames/HUD1.h"

// For a button that announces achievements in a scene that has no list of them.
class AchievementScript : public Component {
public:
    void OnClick() const {
        HUD1::instance->ShowNotification("Achievement", "This feature will be available soon", true);
    }
};
