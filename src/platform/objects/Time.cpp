/*
 * Advances the game and real clocks, and tells UTC from the system or, after a Reset with a
 * positive start, from that start plus the real time passed. The virtual values are atomic because
 * other threads may read them.
 */
#include "platform/objects/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace {

// After a stall the game goes on from where it was, instead of jumping.
constexpr double LONGEST_FRAME = 1.0 / 3;

constinit std::atomic<int64_t> virtualStart = 0;
constinit std::atomic<int64_t> virtualElapsed = 0;

}  // namespace

int64_t Time::UtcMicroseconds() {
    if (virtualStart > 0) return virtualStart + virtualElapsed;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::Reset(double virtualUtc) {
    clocks = {.scale = 1};
    virtualStart = std::llround(virtualUtc * 1e6);
    virtualElapsed = 0;
}

void Time::BeginFrame(double seconds) {
    // Only game time is capped: a frame of 0.5 s at scale 2 adds 1/3 * 2, about 0.67 s, while real
    // time gains the full 0.5 s.
    const double scaled = std::min(seconds, LONGEST_FRAME) * clocks.scale;
    clocks.now += scaled;
    clocks.delta = float(scaled);
    clocks.realDelta = float(seconds);
    ++clocks.frame;
    PassRealTime(seconds);
}

void Time::PassRealTime(double seconds) {
    clocks.realNow += seconds;
    // Rounded from the total, so rounding errors do not add up over the frames.
    virtualElapsed = std::llround(clocks.realNow * 1e6);
}
