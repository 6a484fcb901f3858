/*
 * Checks the two logs and the clock text, comparing the whole log so that a line too many fails as
 * well.
 */
#include "foundation/util/CLog.h"
#include "foundation/util/Logger.h"
#include "foundation/util/TimeUtil.h"
#include "support/EngineTest.h"

namespace samples {
struct Speaker {};
}  // namespace samples

namespace {

using LoggerTest = EngineTest;

TEST_F(LoggerTest, TagsWithTheDottedClassNameAndSurvivesBraces) {
    Logger::Log<samples::Speaker>("got {0}", 5);
    // Inserted text is not expanded again, and {1} stays because it has no argument.
    Logger::Error<samples::Speaker>("{oops {0} {1}", "{0} {");
    Logger::ColorLog<samples::Speaker>("plain");
    Logger::Error("{{0}");
    EXPECT_EQ(log.Text(),
              "samples.Speaker: got 5\nsamples.Speaker: {oops {0} { {1}\n"
              "<color=green>samples.Speaker: plain</color>\n{{0}\n");
}

TEST_F(LoggerTest, TheUtilityLogSpeaksOnlyWhenAskedTo) {
    vek::CLog::Err("silent");
    vek::CLog::SetEnabledDeviceLog(true);
    vek::CLog::Err(samples::Speaker(), "tagged");
    Restart();
    vek::CLog::Err("silent again");
    options.debug = true;
    // The debug option is set before a restart, which also clears the device switch.
    // SetEnableLog(false) then silences even a debug run.
    Restart();
    vek::CLog::Log("plain");
    vek::CLog::SetEnableLog(false);
    vek::CLog::Err("switched off");
    EXPECT_EQ(log.Text(), "VEK>Speaker>tagged\nVEK>plain\n");
}

TEST_F(LoggerTest, TheTimeOfDayIsOnTheTwelveHourClock) {
    // Hour 0 is shown as 12, and a fraction appears only when there is one.
    EXPECT_EQ(vek::TimeUtil::TimeOfDayText(DateTime().AddSeconds(65)), "12:01:05");
    EXPECT_EQ(vek::TimeUtil::TimeOfDayText(DateTime().AddSeconds(13 * 3600 + 59.25)), "01:00:59.25");
}

}  // namespace
