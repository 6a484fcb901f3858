#pragma once

#include <string>
#include <string_view>

// Switches that should not be plain to see in the preferences. The key is the digest of the name, and the value a
// masked random number whose sign is the switch.
class SecuredPrefs {
public:
    static std::string Md5(std::string_view text);

    static bool GetBool(std::string_view name, bool fallback);
    static void Set(std::string_view name, bool value);
    static void DeleteKey(std::string_view name);
};
