#pragma once

// The changes to the board that the cheat panel and the debug menu share.
class Cheats {
public:
    // A closed card. Levels above the last are cut to it; one below 1 is refused, as is any on a full board.
    static void AddCard(int level, bool mysterious = false);
    static void AddGoldBox();  // of either kind, at even odds
};
