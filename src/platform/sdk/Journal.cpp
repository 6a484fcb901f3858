/*
 * Stamps each entry with the time and appends it as compact JSON to a file capped at 256 KiB.
 */
#include "platform/sdk/Journal.h"

#include <nlohmann/json.hpp>

#include "platform/objects/Engine.h"
#include "platform/objects/Log.h"
#include "platform/objects/Time.h"

namespace {

constexpr size_t MAX_BYTES = 256 * 1024;

}  // namespace

Journal::Journal(std::string_view fileName) : file(Engine::Options().dataDir / fileName, MAX_BYTES) {
    for (const std::string& notice : file.Notices()) Log::Warning(notice);
}

void Journal::Write(nlohmann::ordered_json entry) {
    entry["time"] = Time::UtcMicroseconds() / 1'000'000;
    // Line breaks inside strings are escaped, so one entry stays one line. With `replace`,
    // malformed UTF-8 does not throw.
    file.Append(entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n');
}
