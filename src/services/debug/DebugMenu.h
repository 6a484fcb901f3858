#pragma once

#include "presentation/frames/MonoFrame.h"

// The popup behind the bug button. Beside these commands, its builder gives it a way to every screen that the game
// itself never opens.
class DebugMenu : public MonoFrame {
public:
    Ref<Object> toolHack;  // the cheat panel

    void Open();

    void ShowMaxDebugger() const;
    void AddCannon() const;  // of the board's best level; none while no card is revealed
    void AddPig() const;
    void ShowToolHack() const { toolHack->SetActive(true); }
    void HideToolHack() const { toolHack->SetActive(false); }
};
