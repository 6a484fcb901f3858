#pragma once

// The whole-game save. The game lives in memory and reaches the disk only here: on pause and quit, at a prestige, after
// a purchase of pieces, and every few laps.
class GameSave {
public:
    // A failure is logged and thrown on. Each file is then whole: new when it came before the failing step, and
    // otherwise as it was.
    static void Run();

    // For the saves that play goes on without: a failure is only logged.
    static bool TryRun();

    // Brings the stores' records up to date in memory, for whoever is about to write one store alone.
    static void StoreRecords();

private:
    static void RenewMaskingKeys();
    static void AddTimePlayed();
    static void WriteFiles(bool wasAway);
};
