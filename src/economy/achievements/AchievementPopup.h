#pragma once

#include "presentation/frames/MonoFrame.h"

// The popup around the list of achievements.
class AchievementPopup : public MonoFrame {
public:
    void Close() { Dismiss(false); }
};
