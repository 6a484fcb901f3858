/*
 * Keeps `currentLap` as the number of lit dots, which is also the index of the next one to light.
 * InitMapDot must come first, as it collects the dots the other methods work on.
 */
#include "game/battle/ExpContainer.h"

#include "game/battle/ExpItem.h"
#include "game/battle/LevelData.h"

void ExpContainer::InitMapDot(int lapCount, int currentLapIndex, bool reFightingBoss) {
    const std::vector<ExpItem*> dots = Owner().GetAllInChildren<ExpItem>(Among::All);
    exps.assign(dots.begin(), dots.end());
    // On lap 3, laps 1 and 2 are won, so 2 dots light; when the boss is fought again, lap 3 counts
    // as well.
    currentLap = (IsMaxLevel() ? lapCount : currentLapIndex) - (reFightingBoss ? 0 : 1);
    for (int dot = 0; dot < std::min(currentLap, int(exps.size())); ++dot) exps[dot]->ShowItem();
}

void ExpContainer::FinishLap() {
    // Further wins are ignored once the row is full.
    if (currentLap < int(exps.size()) && !IsMaxLevel()) exps[currentLap++]->ShowItem();
}

void ExpContainer::Reset() {
    currentLap = 0;
    for (ExpItem* dot : exps) dot->HideItem();
}

void ExpContainer::SetMaxLevel() {
    for (ExpItem* dot : exps) dot->ShowItem();
}

bool ExpContainer::IsMaxLevel() const {
    return currentLevel >= LevelData::Instance().LevelCount();
}

void ExpContainer::HideItem(int lap) {
    for (ExpItem* dot : exps) {
        if (dot->lapId == lap) dot->HideItem();
    }
}
