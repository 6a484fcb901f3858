#pragma once

#include <optional>

#include "economy/offline/OfflineResult.h"
#include "platform/objects/Component.h"

// Brings up the models at every load of the scene, pays what was earned while the player was away, and saves: on pause,
// and when play has asked for it. It wakes after the Executor and before the board and the arena.
class Bootstrap : public Component {
public:
    // The whole-game save. A failure is logged and thrown on.
    static void SaveDataImmediately();

    // Ahead of the last save: credits the coins on screen, any uncollected offline gold and a broken pig's gold, and
    // stops the coin store.
    static void BankPendingCoins();

    // Deletes the copies of the stores that older versions left behind.
    static void RemoveBackup();

    // The reminders that the offline gold has reached its limit and that the board is full.
    static void ScheduleNotifications();
    static void ClearNotifications();

    static void DoCheckOfflineBonus();
    static void CheckOfflineGoldBonus() { DoCheckOfflineBonus(); }

    // Seconds since the last save, up to the limit that pays. Negative when the clock was set back.
    static float CalculateOfflineTime();

    // Nothing when the board could not have beaten one monster in that time.
    static std::optional<OfflineResult> CalculateOfflineResult(float offlineTimeSeconds);

    static void AddOfflineCard(int cardAmount);

private:
    void Awake() override;
    void Update() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;
};
