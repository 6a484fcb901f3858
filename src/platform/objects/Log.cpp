#include "platform/objects/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>

#include <fmt/core.h>

#include "platform/device/CappedFile.h"
#include "platform/serialization/Utf8.h"

namespace {

constexpr size_t MAX_LOG_BYTES = 1 << 20;

struct Outputs {
    std::mutex lock;
    std::optional<CappedFile> file;
    bool echo = false;
    Log::Listener listener;
};

// Never released, since a worker thread may still log while the process ends.
Outputs& TheOutputs() {
    static Outputs* const outputs = new Outputs;
    return *outputs;
}

std::string Stamped(Log::Level level, std::string_view line) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%F %T", &local);
    return fmt::format("{} {} {}\n", stamp, "IWE"[int(level)], line);
}

}  // namespace

// The log stays text whatever a line quotes, such as the bytes of a damaged file.
void Log::Write(Level level, std::string_view line) noexcept {
    std::string escaped;
    if (!IsUtf8(line)) line = escaped = EscapedUtf8(line);
    Outputs& outputs = TheOutputs();
    const std::lock_guard guard(outputs.lock);
    if (outputs.listener) outputs.listener(level, line);
    const std::string text = Stamped(level, line);
    if (outputs.file) outputs.file->Append(text);
    if (outputs.echo) std::fwrite(text.data(), 1, text.size(), stderr);
}

void Log::Open(const std::filesystem::path& file, bool echo) {
    // Outside the lock, since setting an odd file aside may log.
    std::optional<CappedFile> opened(std::in_place, file, MAX_LOG_BYTES);
    const std::vector<std::string> notices = opened->Notices();
    {
        Outputs& outputs = TheOutputs();
        const std::lock_guard guard(outputs.lock);
        outputs.file.swap(opened);
        outputs.echo = echo;
    }
    for (const std::string& notice : notices) Warning(notice);
}

void Log::Close() {
    Outputs& outputs = TheOutputs();
    const std::lock_guard guard(outputs.lock);
    outputs.file.reset();
    outputs.echo = false;
}

void Log::SetListener(Listener listener) {
    Outputs& outputs = TheOutputs();
    const std::lock_guard guard(outputs.lock);
    outputs.listener = std::move(listener);
}
