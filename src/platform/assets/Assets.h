#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/DataValue.h"
#include "platform/objects/EngineState.h"

// The game's data files by name: "tuning/GameConfig" is assets/tuning/GameConfig.json.
class Assets {
public:
    // The folder that holds the running program, and the assets that belong to it, built or installed.
    static std::filesystem::path ProgramFolder();
    static const std::filesystem::path& Root();

    static DataValue Read(std::string_view name);

    // The asset as a T, built from its DataValue on first use and shared until it is unloaded.
    template <class T>
    static T& Load(std::string_view name) {
        auto& loaded = EngineState<Loaded<T>>().byName;
        auto found = loaded.find(name);
        if (found == loaded.end()) found = loaded.emplace(name, std::make_unique<T>(Read(name))).first;
        return *found->second;
    }

    // Frees the asset at once; the next Load reads it anew.
    template <class T>
    static void Unload(std::string_view name) {
        EngineState<Loaded<T>>().byName.erase(std::string(name));
    }

    // Lets a test stand `json` in for a file while the engine runs.
    static void Substitute(std::string name, std::string json);

private:
    template <class T>
    struct Loaded {
        std::map<std::string, std::unique_ptr<T>, std::less<>> byName;
    };
};
