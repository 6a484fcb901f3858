#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// The settings of this installation: assets/settings.json, which also fixes the keys and their types, with any of them
// overridden by the file given as --config.
class AppSettings {
public:
    using Value = std::variant<bool, int, std::string>;

    static void Load(const std::filesystem::path& configFile);

    static bool Flag(std::string_view key) { return std::get<bool>(Find(key)); }
    static int Number(std::string_view key) { return std::get<int>(Find(key)); }
    static const std::string& Text(std::string_view key) { return std::get<std::string>(Find(key)); }

    // For the driver and tests.
    static bool IsOverridden(std::string_view key);
    static void Override(std::string_view key, Value value);

private:
    static const Value& Find(std::string_view key);
};
