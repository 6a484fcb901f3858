#pragma once

// What achievements count. An achievement's "eventMasks" has bit v set for each event v that it listens to.
enum class AchievementEvent {
    UnlockNewCard,  // the amount is the card level
    Tap,
    MergeCard,
    OpenCard,
    ReachStage,  // the amount is the stage
    KillMonster,
    OpenSpecialCard,
    Prestige,
    BuyCard,
};

inline constexpr int ACHIEVEMENT_EVENT_COUNT = int(AchievementEvent::BuyCard) + 1;

enum class AchievementProcessResult { PROGRESSING, PASSED, FAILED };
