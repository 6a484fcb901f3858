#pragma once

#include "economy/prestige/PrestigeData.h"

// The reset that ends a run, as a transaction over the save files. The run is saved, and its copies reach the disk
// together with a flag in "status.dat"; the new run then reaches it together with the flag cleared and the copies gone.
// A start that finds the flag set puts the copies back, so whenever the process dies, the next start has all of the old
// run or all of the new one.
class PrestigeReset {
public:
    // Resets the locked game and starts the effect that reloads the scene. After a failure nothing more is written, and
    // the process ends a few seconds later.
    static void DoPrestige();

    // Throws a FatalError when the backups cannot be put back: playing on would mix the two runs. Without the flag it
    // removes any copies that are left.
    static void Repair();

    // Not from a reset until the scene is reloaded, when half of the models are gone, and never after a failed one.
    static bool AllowsSaving();

    // Adds one to the number of prestiges and stamps the time.
    static void CountPrestige();

    // A prestige plus spans two files: the preferences note what it paid, with the new number of prestiges, and
    // "data2.dat" holds the relics. The whole-game save writes both at once; a start drops a note whose number
    // "data2.dat" never reached, as a folder of an earlier version can hold.
    static void SavePlus();
    static void ForgetUnsavedPlus();

private:
    static bool TryBackUp();
    static bool TryReset(const PrestigeData& data, SecuredLong relics);
    static SecuredLong RelicsDue();
    static void StopBoard();
    static void ResetModels(const PrestigeData& data, SecuredLong relics);
    static void WriteNewRun();
    static void Finish(const PrestigeData& data, SecuredLong relics);
    static void GiveUp();
};
