/*
 * Checks when routines resume and what ends them. Mark notes the frame in which a wait is over,
 * the other routines are built from it, and the tests compare the noted frames.
 */
#include "support/EngineTest.h"

namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Mark(Wait wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }

    Routine EachWait() {
        frames.push_back(Time::Frame());
        co_await Mark(NextFrame());
        co_await Mark(EndOfFrame());
        co_await Mark(EndOfFrame());
        co_await Mark(WaitSeconds(0.1f));
        co_await Mark(WaitRealSeconds(0.1f));
        co_await WaitUntil([] { return Time::Frame() >= 30; });
        frames.push_back(Time::Frame());
    }

    Routine Repeat(Action step) {
        for (;;) {
            // The step runs after the frame is noted, so a step that ends the routine leaves
            // exactly one entry.
            co_await Mark(NextFrame());
            step();
        }
    }

    Routine Outer(Action step) {
        co_await Repeat(step);
        ADD_FAILURE() << "went on after a failure";
    }

    Component& host = Spawn<Component>();
    std::vector<int64_t> frames;
};

TEST_F(RoutineTest, ResumesWhenEachWaitIsOver) {
    Time::SetScale(0.5f);
    const RoutineHandle handle = host.StartRoutine(EachWait());
    RunFrames(40);
    // The first part runs at once, in frame 0. The second EndOfFrame is asked for at the end of
    // frame 1 and so waits for that of frame 2. At half speed 0.1 seconds last 12 frames, from 2
    // to 14, and in real time 6, from 14 to 20.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 1, 2, 14, 20, 30));
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, MayEndItselfInMidStep) {
    RoutineHandle handle;
    Ref<Component> own;
    const Action endings[] = {
        [&] { handle.Stop(); },
        [&] { own->StopAllRoutines(); },
        [&] { own->Owner().SetActive(false); },
        [&] { own->Owner().DestroyNow(); },
        [&] { own->Remove(); },
        [] { throw std::runtime_error("broken"); },
        [] { Scene::Reload(); },
    };
    for (const Action& ending : endings) {
        frames.clear();
        own = Spawn<Component>();
        handle = own->StartRoutine(Outer(ending));
        RunFrames(3);
        EXPECT_EQ(frames.size(), 1u);
        EXPECT_FALSE(handle.Running());
        EXPECT_EQ(Scene::RoutineCount(), 0);
    }
    // Of all the endings, only the thrown error is caught and counted.
    EXPECT_EQ(CaughtCount(), 1);
}

TEST_F(RoutineTest, OutlastsADisabledHostButNeverStartsOnAnInactiveOne) {
    host.StartRoutine(Repeat({}));
    host.SetEnabled(false);
    RunFrames(2);
    host.Owner().SetActive(false);
    // EachWait notes a frame as soon as it starts, so the unchanged list below shows that it never
    // ran.
    EXPECT_FALSE(host.StartRoutine(EachWait()).Running());
    EXPECT_THAT(frames, testing::ElementsAre(1, 2));
}

}  // namespace
