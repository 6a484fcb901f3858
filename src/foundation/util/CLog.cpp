/*
 * Builds tagged lines and hands them to the global log while IsEnabled allows it. The switches are
 * atomics, since the main thread sets them while workers read them, and changing one registers
 * their reset for the end of the engine.
 */
#include "foundation/util/CLog.h"

#include <atomic>

#include "foundation/util/TimeUtil.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/reflection/TypeNames.h"

namespace vek {

namespace {

// Not an EngineState, because a worker may be the first to log.
constinit std::atomic<bool> includeTime = false;
constinit std::atomic<bool> enabledLog = true;
constinit std::atomic<bool> enabledDeviceLog = false;

void Set(std::atomic<bool>& flag, bool value) {
    // The exchange tells whether the value really changed; setting the same value again registers
    // no further reset.
    if (flag.exchange(value) == value) return;
    AtEngineEnd([] {
        includeTime = false;
        enabledLog = true;
        enabledDeviceLog = false;
    });
}

}  // namespace

bool CLog::IsEnabled() {
    // Exists is asked first, so a thread that logs without an engine does not reach Options.
    return enabledLog && (enabledDeviceLog || (Engine::Exists() && Engine::Options().debug));
}

void CLog::SetEnableLog(bool value) {
    Set(enabledLog, value);
}

void CLog::SetEnabledDeviceLog(bool value) {
    Set(enabledDeviceLog, value);
    SetEnableLog(true);
}

void CLog::SetIncludeTime(bool value) {
    Set(includeTime, value);
}

void CLog::Write(::Log::Level level, Tag tag, std::string_view message) {
    // The test comes before FullMessage, so a silent log builds no text.
    if (IsEnabled()) ::Log::Write(level, FullMessage(tag.type ? ShortTypeName(*tag.type) : tag.name, message));
}

std::string CLog::FullMessage(std::string_view tag, std::string_view message) {
    std::string line = "VEK>";
    if (!tag.empty()) line.append(tag).append(">");
    if (includeTime) line.append(TimeUtil::NowText()).append(">");
    return line.append(message);
}

}  // namespace vek
