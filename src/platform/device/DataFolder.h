#pragma once

#include <filesystem>

// A claim on the folder of the saves, so that two copies of the game never write over each other. It ends with the
// process, however that ends.
class DataFolder {
public:
    // Makes the folder if need be. It is a FatalError when another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // $XDG_DATA_HOME/quorvant, which is usually ~/.local/share/quorvant.
    static std::filesystem::path Default();
    // $XDG_CACHE_HOME/quorvant, usually ~/.cache/quorvant, for what the game can make again.
    static std::filesystem::path Cache();

private:
    int descriptor;
};
