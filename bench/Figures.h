/*
 * Takes times and percentiles and formats them as labels, either against a fixed limit or as a
 * ratio to a measured floor.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Taking figures, and the labels that set one beside its target. A miss is shown, never failed: a busy machine misses.

inline double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    // Of 120 values, percent 99 picks index 118 of the sorted copy. `values` must not be empty,
    // and a percent of 100 would index past the end.
    return values[values.size() * percent / 100];
}

inline double Median(const std::vector<double>& values) {
    return Percentile(values, 50);
}

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline std::string AgainstLimit(double figure, std::string_view unit, double limit) {
    return fmt::format("{:.3g} {} (at most {}{})", figure, unit, limit, figure > limit ? ": MISSED" : "");
}

// A figure of 30 over a floor of 20 is 1.5 times; with a factor of 1.5 that is not yet a miss.
inline std::string AgainstFloor(double figure, double floor, std::string_view unit, double factor) {
    return fmt::format("{0:.1f} {2}, floor {1:.1f} {2}: {3}", figure, floor, unit,
                       AgainstLimit(figure / floor, "times", factor));
}
