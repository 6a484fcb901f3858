#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A file of saved data, which is never replaced while it holds something that the game could not load: that is first
// set aside as damaged, so that it can still be recovered.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }

    // A missing file is created empty.
    std::string Read() const;
    void Replace(std::string_view bytes);

    // Nothing could be loaded: the next Replace moves the file aside.
    void MarkUnreadable() { damage = Damage::Whole; }

    // Logs that one entry could not be loaded, and sets a copy of the file aside, or logs why it cannot. The file
    // itself stays, since its other entries are good. Never throws.
    void ReportBadEntry(std::string_view key, std::string_view problem);

private:
    enum class Damage { None, Entry, Whole };

    void SetAside();

    std::filesystem::path path;
    Damage damage = Damage::None;  // what has not been set aside yet
};
