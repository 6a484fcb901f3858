/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file. The first access builds
 * the Store, which loads the file. Getters and setters then work on the map alone, and Save
 * compares it with what is known to be on disk to decide whether to write. Entries that cannot be
 * used go through SaveFile, which keeps a copy of the file before it is replaced.
 */
#include "platform/device/Preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/SaveFile.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Log.h"
#include "platform/serialization/Format.h"

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Value> FromJson(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) {
        const double value = json.get<double>();
        // Checked before the cast, since a double beyond the range of float has no defined result:
        // 1e39 is refused.
        if (std::abs(value) <= std::numeric_limits<float>::max()) return float(value);
        return std::nullopt;
    }
    // The round trip through int finds numbers that do not fit: 3000000000 would come back as
    // -1294967296, so it is refused.
    if (json.is_number() && json.get<double>() == json.get<int>()) return json.get<int>();
    return std::nullopt;
}

std::string Encode(const Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw, and
    // one bad string would stop the whole save.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Files::Path FilePath() {
    return Engine::Options().dataDir / "preferences.json";
}

Files::Path BackupPath(std::string_view extension) {
    // The extension is appended as it stands, without a dot: ".old" gives "preferences.json.old".
    return FilePath().concat(extension);
}

struct Store {
    SaveFile file{FilePath()};
    Values values;
    std::optional<Values> onDisk;  // nothing when the file is damaged, or while a set that writes it is not made

    Store() {
        try {
            Load();
        } catch (const std::exception& error) {
            Log::Info(Format("Cannot read {0}: {1}", file.Path(), error));
            // The game goes on with the values it has, and the unreadable file is moved aside
            // before the next Save replaces it.
            file.MarkUnreadable();
        }
    }

    void Load() {
        // A missing file counts as an empty object, not as damage.
        const nlohmann::json json = nlohmann::json::parse(Files::Read(file.Path()).value_or("{}"));
        if (!json.is_object()) throw std::runtime_error("it does not hold an object");
        for (const auto& [key, entry] : json.items()) {
            if (const std::optional<Value> value = FromJson(entry)) {
                values[key] = *value;
            } else {
                file.ReportBadEntry(key, "it is neither a text, an int nor a float");
            }
        }
        // Equal counts mean that no entry was refused. With 5 entries in the file and 4 accepted,
        // onDisk stays empty, so the next Save writes even if no value has changed.
        if (values.size() == json.size()) onDisk = values;
    }
};

Values& TheValues() {
    return EngineState<Store>().values;
}

template <class T>
constexpr const char* KIND = std::is_same_v<T, int>     ? "an int"
                             : std::is_same_v<T, float> ? "a float"
                                                        : "a text";

// A value of another kind reads as absent, and is dropped so that it is reported only once. A float may be written as
// a whole number.
template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = TheValues().find(key);
    if (found == TheValues().end()) return fallback;
    if (const T* const value = std::get_if<T>(&found->second)) return *value;
    if constexpr (std::is_same_v<T, float>) {
        // A 2 in the file loads as an int and is returned here as 2.0f. The reverse does not hold:
        // GetInt discards a stored float.
        if (const int* const whole = std::get_if<int>(&found->second)) return float(*whole);
    }
    Preferences::Discard(key, Format("it is not {0}", KIND<T>));
    return fallback;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return TheValues().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    TheValues().erase(std::string(key));
}

void Preferences::DeleteAll() {
    TheValues().clear();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    TheValues()[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    TheValues()[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    TheValues()[std::string(key)] = std::string(value);
}

void Preferences::Discard(std::string_view key, std::string_view problem) {
    // Reported before the key is deleted. The deletion touches memory alone, so the file that is
    // copied aside still has the entry until a Save.
    EngineState<Store>().file.ReportBadEntry(key, problem);
    DeleteKey(key);
}

void Preferences::Save() {
    Store& store = EngineState<Store>();
    // An empty onDisk equals no map, not even an empty one, so a file in an unknown state is
    // written.
    if (store.onDisk == store.values) return;
    // Forgotten before the write: if Replace throws, the next Save tries again instead of taking
    // the file as up to date.
    store.onDisk.reset();
    store.file.Replace(Encode(store.values));
    // The callback holds its own copy of the values, since they may change before it runs.
    // Recording the current ones instead could make a later Save skip a change that was not
    // written.
    Files::WhenMade(store.file.Path(), [written = store.values] { EngineState<Store>().onDisk = written; });
}

void Preferences::Backup(std::string_view extension) {
    // Taken from memory, so changes that were not saved yet are in the backup too.
    Files::Replace(BackupPath(extension), Encode(TheValues()));
}

void Preferences::RestoreBackup(std::string_view extension) {
    if (!Files::Exists(BackupPath(extension))) return;
    Files::Copy(BackupPath(extension), FilePath());
    // A new Store reads the file again, so the copy has to be in place first. Values that were not
    // saved are lost.
    EngineState<Store>() = Store();
}

void Preferences::RemoveBackup(std::string_view extension) {
    Files::Remove(BackupPath(extension));
}
