/*
 * Gives each test a folder of its own under the system's temporary directory, and deletes it on
 * destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// An empty folder that is removed with all in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quorvant-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};
