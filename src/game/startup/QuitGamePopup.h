#pragma once

#include "presentation/frames/MonoFrame.h"

// Asks whether to leave the game.
class QuitGamePopup : public MonoFrame {
public:
    // Banks the coins on screen, saves and ends the game. During a prestige it only closes the popup.
    void OnQuitButtonClicked();
};
