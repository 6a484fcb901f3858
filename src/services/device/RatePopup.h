#pragma once

#include "presentation/frames/MonoFrame.h"

// Asks for a rating. Once the player has gone to the store from here, the game stops asking.
class RatePopup : public MonoFrame {
public:
    void OnRateButtonClicked();
    void Close();
};
