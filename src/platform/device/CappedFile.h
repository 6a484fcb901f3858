#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

// A file of appended text that cannot fill the disk: at its cap it becomes "<name>.old", replacing the one before, and
// a new one begins. Nothing depends on such a file, so text that cannot be written is dropped.
class CappedFile {
public:
    CappedFile(std::filesystem::path path, size_t maxBytes);

    void Append(std::string_view text);

private:
    void Open();

    std::filesystem::path path;
    size_t maxBytes;
    size_t size = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
};
