/*
 * Holds the settings in one table: Load fills it from the shipped file, then lays the config file
 * over it, and lookups go through SettingFor, which throws for an unknown key. Load has to come
 * before any lookup.
 */
#include "platform/assets/AppSettings.h"

#include "platform/assets/Assets.h"
#include "platform/objects/FatalError.h"

namespace {

struct Setting {
    AppSettings::Value value;
    bool overridden = false;
};

using Table = std::map<std::string, Setting, std::less<>>;

Setting& SettingFor(std::string_view key) {
    const auto found = EngineState<Table>().find(key);
    if (found == EngineState<Table>().end()) throw FatalError("settings.json: " + std::string(key) + " is missing");
    return found->second;
}

}  // namespace

void AppSettings::Load(const std::filesystem::path& configFile) {
    Table& table = EngineState<Table>();
    for (const auto& [key, data] : Assets::Read("settings").Members()) {
        // Numbers must be whole, so 0.5 is refused here; a null falls to Text(), which reports it
        // missing.
        table[key].value = data.IsBool() ? Value(data.Bool()) : data.IsNumber() ? Value(data.Int()) : data.Text();
    }
    if (configFile.empty()) return;
    for (const auto& [key, data] : DataValue::FromFile(configFile).Members()) {
        // Checked before Find, whose error would blame settings.json instead of the config file.
        data.Require(table.contains(key), "is not a setting");
        // The shipped kind picks the reader, so text given for a number fails.
        const Value& shipped = Find(key);
        if (std::holds_alternative<bool>(shipped)) {
            Override(key, data.Bool());
        } else if (std::holds_alternative<int>(shipped)) {
            Override(key, data.Int());
        } else {
            Override(key, data.Text());
        }
    }
}

bool AppSettings::IsOverridden(std::string_view key) {
    return SettingFor(key).overridden;
}

void AppSettings::Override(std::string_view key, Value value) {
    SettingFor(key) = {std::move(value), true};
}

const AppSettings::Value& AppSettings::Find(std::string_view key) {
    return SettingFor(key).value;
}
