#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A file of appended text that cannot fill the disk: at its cap it becomes "<name>.old", replacing the one before, and
// a new one begins. Nothing depends on such a file, so text that cannot be written is dropped.
//
// Only a plain file of the folder is written. Opening one neither follows a link nor waits on a pipe, and a folder,
// pipe or link found under either name as the file is first opened is set aside as the saves' odd files are, as is a
// second name of another file.
class CappedFile {
public:
    CappedFile(std::filesystem::path path, size_t maxBytes);

    void Append(std::string_view text);

    // A line for each odd file that was set aside, or could not be, as the file was first opened: for its owner to
    // log, since the log itself is such a file.
    const std::vector<std::string>& Notices() const { return notices; }

private:
    void SetAsideIfOdd(const std::filesystem::path& file);
    void Open();

    std::filesystem::path path;
    std::filesystem::path old;
    size_t maxBytes;
    size_t size = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    std::vector<std::string> notices;
};
