#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The file operations through which all saved data goes. Whenever the process dies or the disk fails, a file holds
// either all of its old content or all of its new. A failure throws a std::system_error that names the file.
class Files {
public:
    using Path = std::filesystem::path;

    static bool Exists(const Path& file);

    // Nothing when there is no such file.
    static std::optional<std::string> Read(const Path& file);

    // Writes a temporary file, flushes it to the disk and renames it.
    static void Replace(const Path& file, std::string_view bytes);
    static void Copy(const Path& from, const Path& to);

    // A missing file is no error.
    static void Remove(const Path& file);

    // Both keep the file's content as "<name>.damaged", or as "<name>.damaged.2" and so on, never over an earlier one.
    // A missing or empty file has nothing to keep.
    static void MoveAside(const Path& file);
    static void CopyAside(const Path& file);

    // Makes every change to the disk fail until the process ends, for when what is in memory must not be saved.
    static void Seal();
    static bool Sealed();

    // Lets a test fail, or end the process, just before any step that touches the disk. `file` is the one that the
    // step is for, never the temporary one. The hook lasts as long as the running engine.
    enum class Step { Read, Write, Rename, Remove };
    using Hook = std::function<void(Step step, const Path& file)>;
    static void SetHook(Hook hook);
};
