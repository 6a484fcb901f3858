/*
 * Finds the asset folder from the program's own place and reads data files from it, unless a
 * substitute is registered under the name.
 */
#include "platform/assets/Assets.h"

namespace {

struct Substitutes {
    std::map<std::string, std::string, std::less<>> byName;
};

std::filesystem::path FindRoot() {
    // An assets folder beside the program wins over the installed one.
    const std::filesystem::path built = Assets::ProgramFolder() / "assets";
    if (std::filesystem::is_directory(built)) return built;
    return (Assets::ProgramFolder() / QUORVANT_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace

std::filesystem::path Assets::ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const std::filesystem::path& Assets::Root() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

DataValue Assets::Read(std::string_view name) {
    const std::string file = std::string(name) + ".json";
    const auto& substitutes = EngineState<Substitutes>().byName;
    const auto found = substitutes.find(name);
    return found == substitutes.end() ? DataValue::FromFile(Root() / file) : DataValue::FromText(found->second, file);
}

// An asset that Load has already built keeps its old contents until it is unloaded.
void Assets::Substitute(std::string name, std::string json) {
    EngineState<Substitutes>().byName[std::move(name)] = std::move(json);
}
