#pragma once

#include "game/startup/ChangeSceneEffect.h"

// The transition of a prestige. Its animation calls ResetScene while it hides the screen, and DoneEffect at its end.
class PrestigeEffect : public ChangeSceneEffect {
public:
    ChangeSceneStatus Status() const override { return ChangeSceneStatus::Prestige; }
    bool IsDoneEffect() const override { return isDone; }

    // Reloads the scene; the relics of the prestige then fly to their counter.
    void ResetScene();
    void DoneEffect() { isDone = true; }

private:
    bool isDone = false;
};
