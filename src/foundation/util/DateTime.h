#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

// A moment as ticks of 100 ns since the start of the year 1. Whether it is UTC or local time is its holder's to know.
struct DateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

    int64_t ticks = 0;

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    DateTime ToLocalTime() const;
    DateTime AddSeconds(double seconds) const { return {ticks + std::llround(seconds * TICKS_PER_SECOND)}; }
    int Year() const;

    auto operator<=>(const DateTime&) const = default;
};
