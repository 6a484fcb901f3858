#pragma once

#include <string>
#include <string_view>

// Small values by key, kept in "preferences.json" in the data folder. The file is read on first use and written only by
// Save. A key that is absent reads as the fallback, and so does one of another type, which is then logged and dropped.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // For a value that makes no sense: logs it, sets a copy of the file aside and deletes the key.
    static void Discard(std::string_view key, std::string_view problem);

    // Does nothing when nothing has changed. Throws when the file cannot be written.
    static void Save();

    // A copy of the values as they are now, under the file's name plus `extension`. Restoring it replaces both the file
    // and the values in memory; without a copy it does nothing.
    static void Backup(std::string_view extension);
    static void RestoreBackup(std::string_view extension);
    static void RemoveBackup(std::string_view extension);
};
