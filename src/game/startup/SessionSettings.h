#pragma once

#include <cstdint>
#include <string>

#include "foundation/storage/SecuredDouble.h"

// Values that last for one run of the game. They survive a scene reload and are never saved.
class SessionSettings {
public:
    // An absent key reads as the empty text, and the empty text as the default. Any other non-number throws.
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, std::string value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value) { SetLong(key, value); }
    static int64_t GetLong(const std::string& key, int64_t defaultValue);
    static void SetLong(const std::string& key, int64_t value) { SetString(key, std::to_string(value)); }

    // A trigger reads true once. Setting one that is still set throws.
    static void SetTrigger(const std::string& key);
    static bool GetTrigger(const std::string& key);
    static void ClearTrigger(const std::string& key);

    // A request counts once it is two seconds old; asking again does not make it younger.
    static void RequestSaveData();
    static bool HasSaveDataRequest();
    static void ClearSaveDataRequest();
    static double RequestSaveDataTimeStampSeconds();

    // Both are set on resume, in ticks since 1970.
    static int64_t LastActiveTimeTicks();
    static void SetLastActiveTimeTicks(int64_t ticks);
    static int64_t GameResumeTimeTicks();
    static void SetGameResumeTimeTicks(int64_t ticks);

    // The next return to the game is from an ad, which earns no offline gold.
    static bool AppPausedByAds();
    static void SetAppPausedByAds(bool paused);

    // Earned while away and not yet collected.
    static SecuredDouble PendingOfflineGold();
    static void SetPendingOfflineGold(SecuredDouble gold);

    static int PrestigeCardIndex() { return GetInt("PrestigeCardIndex", -1); }
    static void SetPrestigeCardIndex(int index) { SetInt("PrestigeCardIndex", index); }
};
