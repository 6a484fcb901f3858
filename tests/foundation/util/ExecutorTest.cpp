/*
 * Checks when scheduled work runs: after game or real time, on each frame, at the end of a frame,
 * or handed over from another thread. Actions append words to trace, so one string shows both what
 * ran and in which order. The fixture creates the three hosts inside the scene function, so a
 * reload builds them anew.
 */
#include <thread>

#include "foundation/util/Executor.h"
#include "foundation/util/GlobalExecutor.h"
#include "foundation/util/IPeriodic.h"
#include "foundation/util/MainThreadExecutor.h"
#include "support/EngineTest.h"

namespace {

struct Countdown final : Tracked, IPeriodic {
    Countdown(float remaining, std::string& trace) : remaining(remaining), trace(trace) {}

    bool Activated() const override { return activated; }
    void SetActivated(bool value) override { activated = value; }
    float TimeRemaining() const override { return remaining; }
    void Step(float dt) override { remaining -= dt; }
    // Writes "off " only if SetActivated(false) came first, so the trace also checks that order.
    void OnDeactivated() override { trace += activated ? "early " : "off "; }
    void RaiseOnDeactivatedEvent() override { trace += "told "; }

    float remaining;
    // Refers to the fixture's string, which must outlive the clock.
    std::string& trace;
    bool activated = true;
};

class ExecutorTest : public EngineTest {
protected:
    ExecutorTest() {
        engine->LoadScene([this] {
            Spawn<Executor>();
            Spawn<MainThreadExecutor>();
            Spawn<GlobalExecutor>();
        });
    }

    Action Note(std::string text) {
        return [this, text] { trace += text; };
    }

    std::string trace;
};

TEST_F(ExecutorTest, OnlyRealTimeMovesWhileTheTimeScaleIsZero) {
    Time::SetScale(0);
    Executor::Delay(0.1f, Note("game "));
    Executor::RunLateUpdate(Note("late "), 0.5f);
    Executor::RealtimeDelay(0.2f, Note("real "));
    // A delay of 0 needs no game time, but still waits for a frame instead of running inside the
    // call.
    Executor::Delay(0, Note("next "));
    EXPECT_EQ(trace, "");
    RunSeconds(1);
    EXPECT_EQ(trace, "next real ");

    Time::SetScale(1);
    RunSeconds(1);
    // In one second of game time the delay ends at 0.1, and the late action runs at 0.5 and 1.
    EXPECT_EQ(trace, "next real game late late ");
}

TEST_F(ExecutorTest, RepeatsStartAtOnceAndEndWhenStoppedOrDone) {
    const RoutineHandle update = Executor::RunUpdate(Note("u"), 0);
    RunFrames(2);
    Executor::Stop(update);
    Executor::ScheduleRepeat(Note("r"), 1, 0.25f, false, Note("!"));
    RunSeconds(2);
    // One u at once and one for each of two frames; then r at 0, 0.25, 0.5, 0.75 and 1, followed
    // by the closing action.
    EXPECT_EQ(trace, "uuurrrrr!");
}

TEST_F(ExecutorTest, ProgressRunsFromZeroAndNeverPastOne) {
    std::vector<float> seen;
    engine->Frame(0.125);
    Executor::Run([&](float progress) { seen.push_back(progress); }, 0.3f, false, Note("done"));
    for (int i = 0; i < 4; ++i) engine->Frame(0.125);
    // The third step would be 0.375 / 0.3, past one, so the closing action runs in its place.
    EXPECT_THAT(seen, testing::ElementsAre(0, 0.125f / 0.3f, 0.25f / 0.3f));
    EXPECT_EQ(trace, "done");
}

TEST_F(ExecutorTest, AClockIsSwitchedOffWhenItRunsOutUnlessItIsGone) {
    Countdown spent(0, trace);
    Executor::Run(spent);
    // A clock with nothing left is switched off inside Run(). The exchange empties the trace for
    // the next part.
    EXPECT_EQ(std::exchange(trace, ""), "off told ");

    Countdown running(0.5f, trace);
    auto gone = std::make_unique<Countdown>(0.1f, trace);
    Executor::Run(running);
    Executor::Run(*gone);
    // Its 0.1 seconds would have run out during the next wait; a destroyed clock is dropped
    // silently.
    gone.reset();
    RunSeconds(0.4);
    EXPECT_EQ(trace, "");
    RunSeconds(0.2);
    EXPECT_EQ(trace, "off told ");
}

TEST_F(ExecutorTest, AReloadEndsTheRoutinesAndBringsANewHost) {
    Executor::Delay(0.5f, Note("old"));
    Scene::Reload();
    // Lets the reload take place, so that the new delay starts on the new host.
    RunFrames(2);
    Executor::Delay(0.5f, Note("new"));
    RunSeconds(1);
    EXPECT_EQ(trace, "new");
}

TEST_F(ExecutorTest, WorkFromAnotherThreadRunsOneActionAFrame) {
    std::thread([this] {
        MainThreadExecutor::Queue([this] { MainThreadExecutor::Queue(Note("b")); });
        MainThreadExecutor::Queue([] { throw std::runtime_error("fault"); });
        MainThreadExecutor::Queue(Note("a"));
    }).join();
    // The first frame queues b behind the others, the second is used up by the exception, and then
    // a and b follow.
    for (const char* expected : {"", "", "a", "ab"}) {
        RunFrames(1);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(ExecutorTest, TheGlobalHostWaitsForTheEndOfTheNextFrame) {
    Executor::Delay(0, [this] {
        GlobalExecutor::ExecuteOnNextEndFrame(Note("next "));
        Executor::ExecuteOnEndFrame(Note("this "));
    });
    for (int i = 0; i < 2; ++i) engine->Frame(0.1, Note("draw "));
    EXPECT_EQ(trace, "draw this draw next ");
}

}  // namespace
