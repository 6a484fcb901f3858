/*
 * Reads the device's local clock and cuts its tick count down to milliseconds, seconds or a time
 * of day.
 */
#include "foundation/util/TimeUtil.h"

#include "foundation/util/TimeUtils.h"
#include "platform/serialization/Format.h"

namespace vek {

namespace {

constexpr int64_t TICKS_PER_MILLISECOND = DateTime::TICKS_PER_SECOND / 1000;

}  // namespace

int64_t TimeUtil::NowMilliseconds() {
    return DateTime::Now().ticks / TICKS_PER_MILLISECOND;
}

// Positive for a date in the past, negative for one still to come.
double TimeUtil::SecondsFrom(DateTime date) {
    return TimeUtils::TimespanSeconds(DateTime::Now().ticks, date.ticks);
}

std::string TimeUtil::TimeOfDayText(DateTime time) {
    const int64_t milliseconds = time.ticks % TimeUtils::TicksPerDay / TICKS_PER_MILLISECOND;
    const ClockSpan clock(double(milliseconds / 1000));
    const double seconds = double(milliseconds % 60'000) / 1000;
    // Shifting by 11 before the remainder makes hour 0 show as 12 and not 0: (0 + 11) % 12 + 1 =
    // 12, and 13 gives 1.
    return Format("{0:00}:{1:00}:{2:00.###}", (clock.hours + 11) % 12 + 1, clock.minutes, seconds);
}

}  // namespace vek
