#pragma once

#include <string>

#include "foundation/util/DateTime.h"

// The device clock as every stored time counts it, from 1970, and the texts of time spans.
class TimeUtils {
public:
    static constexpr double SecondsPerDay = 86400;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr DateTime Epoch{719'162 * TicksPerDay};
    static constexpr DateTime EpochLocal = Epoch;

    static int64_t CurrentTicks() { return DateTime::UtcNow().ticks - Epoch.ticks; }
    static int64_t CurrentTicksLocal() { return DateTime::Now().ticks - EpochLocal.ticks; }
    static double CurrentSeconds() { return TicksToSeconds(CurrentTicks()); }
    static double CurrentSecondsLocal() { return TicksToSeconds(CurrentTicksLocal()); }

    static double TicksToSeconds(int64_t ticks) { return double(ticks) / DateTime::TICKS_PER_SECOND; }
    static int64_t SecondsToTicks(float seconds) { return int64_t(seconds * float(DateTime::TICKS_PER_SECOND)); }
    static DateTime TicksToDateTime(int64_t ticks) { return DateTime{Epoch.ticks + ticks}.ToLocalTime(); }
    static double TimespanSeconds(int64_t ticks, int64_t lastTicks) { return TicksToSeconds(ticks - lastTicks); }
    static double TimespanHours(int64_t ticks, int64_t lastTicks) { return TimespanSeconds(ticks, lastTicks) / 3600; }

    // Each example is for 3,725 s. Whole days never show, and a negative span counts as none.
    static std::string ToClockStringHMS(double seconds);  // 01:02:05; without the hours when there are none
    static std::string ToClockString2(double seconds) { return ToClockStringHMS(seconds); }
    static std::string FormatTime(int seconds) { return ToClockStringHMS(seconds); }
    static std::string ToClockString3(float seconds);   // 02:05
    static std::string ToClockString4(float seconds);   // 2
    static std::string FormatTimeHms(float seconds);    // 1h02m05s
    static std::string ToClockString(int64_t seconds);  // 62:5
    static std::string ToMinsString(int64_t seconds);   // 62; at least 1
};

// The parts of a span of time, as a clock face shows them.
struct ClockSpan {
    explicit ClockSpan(double totalSeconds);

    int days;
    int hours;
    int minutes;
    int seconds;
};
