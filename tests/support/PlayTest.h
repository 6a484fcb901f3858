#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "support/EngineTest.h"

// The whole game on a temporary folder, played through its own input. A test fails when the engine caught an exception,
// unless it sets `exceptionsExpected`.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override { Kill(); }

    // Starts the game as a new process would, after killing any that runs. `prepare` runs before the scene is built.
    void Start(const Action& prepare = {});

    // The same, on a saved board. Its rows are written as the driver reports cells, "# # 2 1c # #",
    // and rows left out are locked. The open cells must be those that a board opens first.
    void StartWithBoard(const std::vector<std::string>& rows, const Action& prepare = {});

    // The board in that notation, down to its last row with an open cell.
    static std::vector<std::string> BoardRows();

    // Closes the window, which saves, and starts again `secondsLater`.
    void Restart(double secondsLater = 0);

    // Ends the process with no save. The device clock goes on from here at the next start.
    void Kill();

    // Puts the files of tests/fixtures/<name> into the data folder.
    void UseSaves(std::string_view name) const;

    // Scrolls to a control and taps it; fails the test when a press there would not reach it.
    void TapUi(std::string_view controlName);

    // Runs frames until the condition holds; false when it has not after `seconds`.
    [[nodiscard]] bool RunUntil(const Delegate<bool()>& condition, double seconds = 30);

    // The ad that is showing, or about to: sat through and closed, or closed at once. Both let its reports arrive.
    void WatchAd();
    void SkipAd();

    // As a won lap does, in the middle of the screen.
    static void DropCoins(double gold);

    static bool Reachable(std::string_view controlName);
    static bool ShowsText(std::string_view part);

    TempFolder folder;
    LogCapture log;
    EngineOptions options{.dataDir = folder.Path(), .virtualUtc = 1'800'000'000};
    std::optional<Driver> game;
    bool exceptionsExpected = false;
    bool tutorialWanted = false;  // otherwise it counts as seen
};
