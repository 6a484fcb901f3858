/*
 * Pairs a kind of statistic with the text that shows it, so that whoever fills the rows can pick
 * each value by statisticName.
 */
#pragma once

#include <string_view>

#include "platform/ui/Text.h"

enum class Statistic {
    CriticalTapChance = 0,
    GoldRivalChance,
    X10GoldChance,
    MaxCriticalTapDistanceMultiplier,
    // Set by hand, so 4 belongs to no member: the one before is 3, and counting goes on from here,
    // which makes HRGeneratorsMultiplier 6.
    GoldMultiplier = 5,
    HRGeneratorsMultiplier,
    TechGeneratorsMultiplier,
    AllMPSMultiplier,
    TapDistanceMultiplier,
    TotalGeneratorsLevelsCurrent,
    TimeSinceLastPrestige,
    HighestRaceLevelReached,
    TotalTaps,
    TotalGoldEarned,
    TotalRacesWon,
    TotalBossRacesWon,
    TotalGoldRivalRacesWon,
    TotalMonkeyGiftsReceived,
    PrestigeCount,
    TotalRoyalFansEarned,
    TotalGeneratorsLevels,
    TimePlayed,
    DaySinceInstall,
    TotalCardsCollected,
    GemsEarned,
};

// One row of the statistics panel.
class StatisticItem : public Component {
public:
    Statistic statisticName = Statistic::CriticalTapChance;
    Ref<Text> content;

    void BindData(std::string_view text) { content->SetText(text); }
};
