#pragma once

#include "platform/objects/Component.h"

class ExpItem;

// The row of dots in the top bar, of which one lights for each lap won in the present level.
class ExpContainer : public Component {
public:
    int currentLevel = 0;  // at the last level, the row stays full

    // Takes the ExpItems below it as its dots, and lights those of the laps already won.
    void InitMapDot(int lapCount, int currentLapIndex, bool reFightingBoss);

    void FinishLap();
    void Reset();
    void SetMaxLevel();
    bool IsMaxLevel() const;
    void HideItem(int lap);

private:
    std::vector<Ref<ExpItem>> exps;
    int currentLap = 0;  // dots lit
};
