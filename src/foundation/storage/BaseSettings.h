#pragma once

#include <cstdint>

#include "platform/device/Preferences.h"
#include "platform/objects/Color.h"

// The preferences, with the types that they lack stored as text. A text that does not parse reads as absent, and is
// logged and dropped: the game never writes one, and a read that failed would fail again at every start.
class BaseSettings : public Preferences {
public:
    static bool GetBool(std::string_view key, bool fallback = false);
    static int64_t GetLong(std::string_view key, int64_t fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static Color GetColor(std::string_view key, Color fallback);  // the fallback too for fewer than four parts

    static void SetBool(std::string_view key, bool value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetDouble(std::string_view key, double value);
    static void SetColor(std::string_view key, Color value);

    static int64_t PrefsGetLong(std::string_view key, int64_t fallback = 0) { return GetLong(key, fallback); }
    static void PrefsSetLong(std::string_view key, int64_t value) { SetLong(key, value); }
};
