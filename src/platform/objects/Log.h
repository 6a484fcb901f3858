#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// The engine's log. Any thread may write to it, and writing never throws.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line) noexcept;

    // Lines go to `file` from now on, and also to standard error when `echo` is set.
    static void Open(const std::filesystem::path& file, bool echo);
    static void Close();

    // Lets a test read along. The listener runs under the log's lock and must not log.
    static void SetListener(Listener listener);
};
