/*
 * Checks how queued pointer and back events are dealt out to frames, and how an overlay that
 * captures input cuts off the rest. Events go into InputQueue, RunFrames hands them on, and Input
 * shows the state of the current frame.
 */
#include "platform/input/Input.h"
#include "support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSpreadOverTwoEachInItsPlace) {
    InputQueue::Press({10, 20});
    InputQueue::Move({30, 20});
    InputQueue::Release({40, 20});
    InputQueue::Move({90, 90});

    // Takes in the press alone, so the position is still (10, 20). The release waits for the next
    // frame, and the last move for the one after.
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    EXPECT_EQ(Input::CurrentTouch()->phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), float2(10, 20));

    RunFrames(1);
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::CurrentTouch()->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::PointerPosition(), float2(40, 20));

    RunFrames(1);
    EXPECT_FALSE(Input::CurrentTouch());
    EXPECT_EQ(Input::PointerPosition(), float2(90, 90));
}

TEST_F(InputTest, AnOverlayEndsThePressUnderWayAndHidesWhatBeginsOnIt) {
    InputQueue::Press({10, 20});
    RunFrames(1);
    Object& overlay = Scene::Create("Overlay");
    Input::Capture(overlay);
    RunFrames(1);
    EXPECT_TRUE(Input::PointerUp());

    InputQueue::Back();
    RunFrames(1);
    EXPECT_FALSE(Input::BackReleased());
    EXPECT_TRUE(Input::Raw().back);

    InputQueue::Release({10, 20});
    InputQueue::Press({50, 50});
    RunFrames(2);
    EXPECT_FALSE(Input::CurrentTouch());

    overlay.SetActive(false);
    InputQueue::Release({50, 50});
    InputQueue::Back();
    // The release belongs to a press that began under the overlay, so it stays hidden though the
    // overlay is gone. The Back queued behind it shows one frame later.
    RunFrames(1);
    EXPECT_FALSE(Input::CurrentTouch());
    RunFrames(1);
    EXPECT_TRUE(Input::BackReleased());
}
