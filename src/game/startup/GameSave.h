#pragma once

// The whole-game save. The game lives in memory and reaches the disk only here: on pause and quit, at a prestige, after
// a purchase or a sale of pieces, and every few laps.
class GameSave {
public:
    // The files reach the disk as one set, so a kill or a failure at any step leaves all of them old or all new. A
    // failure is logged and thrown on; the files are then as they were.
    static void Run();

    // For the saves that play goes on without: a failure is only logged.
    static bool TryRun();

private:
    static void StoreRecords();
    static void RenewMaskingKeys();
    static void AddTimePlayed();
    static void WriteFiles(bool wasAway);
};
