/*
 * Ticks become whole Unix seconds here, so that the C library can work out the local offset and
 * the year.
 */
#include "foundation/util/DateTime.h"

#include <ctime>

#include "foundation/util/TimeUtils.h"
#include "platform/objects/Time.h"

namespace {

std::time_t UnixSeconds(DateTime moment) {
    return (moment.ticks - TimeUtils::Epoch.ticks) / DateTime::TICKS_PER_SECOND;
}

}  // namespace

DateTime DateTime::UtcNow() {
    // Ten ticks of 100 ns make a microsecond.
    return {TimeUtils::Epoch.ticks + Time::UtcMicroseconds() * 10};
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = UnixSeconds(*this);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included.
    return {ticks + local.tm_gmtoff * TICKS_PER_SECOND};
}

int DateTime::Year() const {
    const std::time_t seconds = UnixSeconds(*this);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return 1900 + date.tm_year;
}
