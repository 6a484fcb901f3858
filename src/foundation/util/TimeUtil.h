#pragma once

#include <string>

#include "foundation/util/DateTime.h"

namespace vek {

// The local time of the device.
class TimeUtil {
public:
    static int64_t NowMilliseconds();  // since the year 1
    static double SecondsFrom(DateTime date);

    // "hh:mm:ss.FFF": the 12-hour clock, and the milliseconds without their trailing zeros.
    static std::string NowText() { return TimeOfDayText(DateTime::Now()); }
    static std::string TimeOfDayText(DateTime time);
};

}  // namespace vek
