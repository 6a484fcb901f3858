#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/board/BoardCell.h"
#include "support/PlayTest.h"

// What the two bots share: looking at the screen, finding the way back to the board with the pointer alone, and the
// rules that a board must keep whatever is done to it.
class BotTest : public PlayTest {
protected:
    // The number in an environment variable, for longer or other runs than the usual one.
    static double FromEnvironment(const char* variable, double otherwise);

    static std::span<BoardCell> Cells();
    static float2 PointOf(const BoardCell& cell) { return Driver::Cell(cell.row, cell.column); }

    // The class of the top popup; empty when there is none.
    static std::string TopPopup();

    // Whether a popup, an ad, a dialog, the lucky box or a prestige stands between the player and the board.
    static bool BoardCovered();

    // Taps a control that closes what is on top. False when none can be reached just now.
    bool TapWayOut();

    // Fails the test when the board and its views disagree. That must not happen between any two frames.
    static void CheckViews();

    // Uncovers the board, and fails the test when that cannot be done or when play does not go on there.
    void CheckPlayGoesOn();

private:
    void CheckCellsComeToRest();
};
