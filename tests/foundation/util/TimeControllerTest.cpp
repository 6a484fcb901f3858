/*
 * Runs the clock against a scripted local time server and checks the time it reports. StartAgainst
 * restarts the engine, installs the server and an Executor, and subscribes to Changed before
 * calling Synchronize. The answer is taken in while frames run, so the tests call RunFrames before
 * they look at the outcome. The last test covers span formatting and needs no engine.
 */
#include "drive/LocalTimeServer.h"
#include "foundation/util/Executor.h"
#include "foundation/util/TimeController.h"
#include "support/EngineTest.h"

namespace {

using Kestrom::TimeController;
using namespace std::string_literals;

class TimeControllerTest : public EngineTest {
protected:
    TimeController& StartAgainst(std::optional<std::string> reply) {
        Restart();
        server.emplace([reply] { return reply; });
        server->Use();
        Spawn<Executor>();
        TimeController::Instance().Changed += [this](TimeController&) { ++changes; };
        TimeController::Instance().Synchronize();
        return TimeController::Instance();
    }

    // Bytes 40 to 47 hold a big-endian NTP timestamp: 0xE8000000 is 3,892,314,112 seconds, and
    // 0x80000000 / 2^32 adds the half second. The s suffix keeps the zero bytes inside the
    // literal, where a plain C string would end.
    const std::string goodReply = std::string(40, '\0') + "\xE8\0\0\0\x80\0\0\0"s;
    std::optional<LocalTimeServer> server;
    int changes = 0;
};

TEST_F(TimeControllerTest, RunsOnFromTheServersTime) {
    const TimeController& clock = StartAgainst(goodReply);
    EXPECT_FALSE(clock.Synced());
    RunFrames(1);
    engine->PassTime(100);
    EXPECT_TRUE(clock.Synced());
    EXPECT_EQ(changes, 1);
    const double since1970 = clock.CurrentServerSeconds() - TimeUtils::TicksToSeconds(TimeUtils::Epoch.ticks);
    // NTP counts from 1900, so the 2,208,988,800 seconds up to 1970 come off; the 100 is the time
    // passed since the sync.
    EXPECT_NEAR(since1970, 3'892'314'112.5 - 2'208'988'800 + 100, 1e-3);
}

TEST_F(TimeControllerTest, AShortEmptyOrMissingReplyFallsBackOnTheDeviceClock) {
    const std::optional<std::string> replies[] = {goodReply.substr(0, 44), std::string(48, '\0'), std::nullopt};
    for (const auto& reply : replies) {
        const TimeController& clock = StartAgainst(reply);
        RunFrames(1);
        EXPECT_EQ(clock.CurrentState(), TimeController::State::NotSynced);
        EXPECT_EQ(clock.ServerNow(), DateTime::UtcNow());
    }
    EXPECT_EQ(changes, 3);
}

TEST_F(TimeControllerTest, AnAttemptThatWasStoppedCanBeRepeated) {
    TimeController& clock = StartAgainst(goodReply);
    // Kills the pending attempt before a frame has run; a leftover "in progress" mark would make
    // the next call do nothing.
    Executor::instance->StopAllRoutines();
    clock.OptionalSynchronize();
    RunFrames(1);
    EXPECT_TRUE(clock.Synced());
}

TEST(TimeUtilsTest, WritesSpans) {
    EXPECT_EQ(TimeUtils::ToClockStringHMS(125), "02:05");
    // 90,061 is 86,400 + 3,661, so the full day is dropped and 1 h 1 min 1 s remains.
    EXPECT_EQ(TimeUtils::ToClockStringHMS(90'061), "01:01:01");
    EXPECT_EQ(TimeUtils::ToClockStringHMS(-3), "00:00");
    EXPECT_EQ(TimeUtils::FormatTimeHms(3725), "1h02m05s");
    EXPECT_EQ(TimeUtils::FormatTimeHms(3600), "1h");
    EXPECT_EQ(TimeUtils::FormatTimeHms(5), "5s");
}

}  // namespace
