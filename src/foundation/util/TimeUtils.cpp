/*
 * Turns spans of seconds into short texts. Most of the formatters first split the span with
 * ClockSpan, which does the rounding and limiting for them; the two that take whole seconds divide
 * directly.
 */
#include "foundation/util/TimeUtils.h"

#include <algorithm>

#include <fmt/core.h>

ClockSpan::ClockSpan(double totalSeconds) {
    // The cap keeps the rounded milliseconds within int64_t and the days within int: 1e12 s is
    // about 11.6 million days.
    constexpr double LONGEST = 1e12;
    // Spans count in whole milliseconds, so a float just short of a second still shows that second.
    const int64_t whole = totalSeconds > 0 ? std::llround(std::min(totalSeconds, LONGEST) * 1000) / 1000 : 0;
    days = int(whole / 86400);
    hours = int(whole / 3600 % 24);
    minutes = int(whole / 60 % 60);
    seconds = int(whole % 60);
}

std::string TimeUtils::ToClockStringHMS(double seconds) {
    const ClockSpan span(seconds);
    if (span.hours > 0) return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string TimeUtils::ToClockString3(float seconds) {
    const ClockSpan span(seconds);
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string TimeUtils::ToClockString4(float seconds) {
    return std::to_string(ClockSpan(seconds).minutes);
}

std::string TimeUtils::FormatTimeHms(float seconds) {
    const ClockSpan span(seconds);
    std::string text;
    for (const auto& [count, unit] : {std::pair{span.hours, 'h'}, {span.minutes, 'm'}, {span.seconds, 's'}}) {
        // Parts that are zero are left out, and only the first one shown goes unpadded: 3,605 s
        // gives 1h05s. A span that rounds down to no seconds gives an empty text.
        if (count > 0) text += fmt::format("{:0{}}{}", count, text.empty() ? 1 : 2, unit);
    }
    return text;
}

std::string TimeUtils::ToClockString(int64_t seconds) {
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

std::string TimeUtils::ToMinsString(int64_t seconds) {
    return std::to_string(std::max<int64_t>(seconds / 60, 1));
}
