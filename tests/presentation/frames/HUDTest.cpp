/*
 * Checks the stack of popups that the HUD keeps: covering, replacing, refusing, copying and
 * dismissing frames, and the order in which a question closes and answers. Each test starts with
 * an empty stack, pushes frames through the HUD and reads the outcome from the visible texts, the
 * log or the current frame.
 */
#include "presentation/frames/GameConfirmPopup.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/NoticePopup.h"
#include "presentation/frames/NotificationPopup.h"
#include "presentation/frames/Tutorial.h"
#include "support/PlayTest.h"

namespace {

using namespace std::string_literals;

class HUDTest : public PlayTest {
protected:
    HUDTest() {
        Start();
        hud = HUD1::instance;
        // Clears whatever the start has opened, so that the tests can count frames and expect none
        // at the end.
        hud->DismissAllFrames();
    }

    Ref<HUD1> hud;
};

TEST_F(HUDTest, ACoveredPopupHidesAndComesBack) {
    hud->ShowNoticePopup("Title_Lower_Fine");
    hud->ShowNotification("Header", "Upper", false);
    game->Wait(0.5);
    EXPECT_TRUE(ShowsText("Upper"));
    EXPECT_FALSE(ShowsText("Lower"));

    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(ShowsText("Lower"));
    // Its scale must be whole again after it was hidden and brought back.
    EXPECT_EQ(hud->noticePopup->Owner().LocalScale(), float3(1));
    TapUi("NoticePopup.Close");
    EXPECT_FALSE(hud->Current());
}

TEST_F(HUDTest, APushMayReplaceTheTopAndIsRefusedTwiceOrOverATopFrame) {
    hud->ShowNoticePopup("a_b_c");
    hud->ShowNotification("Header", "First", true);
    // The notification is already on top, so the push is refused, yet its text does change to the
    // new one.
    hud->ShowNotification("Header", "Second", false);
    EXPECT_TRUE(log.Has("Frame already shown"));
    hud->Current()->SetIsTopFrame(true);
    hud->ShowNoticePopup("a_b_c");
    EXPECT_TRUE(log.Has("Cannot push on top frame"));
    // The first notification replaced the notice instead of covering it, and both later pushes
    // were refused, so one frame is left.
    EXPECT_EQ(hud->GetFrames().size(), 1u);
    EXPECT_TRUE(ShowsText("Second"));
}

TEST_F(HUDTest, ASecondShowingByClassIsACopyThatIsDestroyedAfterwards) {
    hud->Show<NoticePopup>(true, "a_First_c"s, false, true);
    hud->Show<NoticePopup>(true, "a_Second_c"s, false, true);
    const Ref<MonoFrame> copy = hud->Current();
    EXPECT_TRUE(ShowsText("Second"));
    game->Back();
    // The reference empties because the copy is destroyed, not just hidden, while the original
    // below shows its own text again.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(ShowsText("First"));
}

TEST_F(HUDTest, APopupDismissedWhileCoveredDoesNotComeBack) {
    hud->ShowNoticePopup("a_b_c");
    hud->ShowNotification("Header", "Upper", false);
    // Removes the notice from beneath the notification, so going back finds nothing to bring up.
    hud->noticePopup->Dismiss(false);
    game->Back();
    EXPECT_FALSE(hud->Current());
}

TEST_F(HUDTest, APopupThatLostItsFadeIsNextShownAtFullSize) {
    hud->ShowNoticePopup("a_b_c");
    // Two frames leave the notice in the middle of its fade when it is replaced. The next showing
    // must not keep the scale it had then.
    game->RunFrames(2);
    hud->ShowNotification("Header", "Instead", true);
    hud->Show(*hud->noticePopup, false, "a_b_c"s, true, true);
    game->Wait(0.5);
    EXPECT_EQ(hud->noticePopup->Owner().LocalScale(), float3(1));
}

TEST_F(HUDTest, AQuestionClosesBeforeItsAnswerRuns) {
    std::string answer;
    const auto ask = [&] {
        // The answer reads "early" if any frame is still open when it runs.
        hud->ShowGameConfirmPopup(
            "Header", "Sure?", [&] { answer += hud->Current() ? "early" : "yes"; }, [&] { answer += "no"; });
    };
    ask();
    TapUi("GameConfirmPopup.Confirm");
    ask();
    TapUi("GameConfirmPopup.NonConfirm");
    EXPECT_EQ(answer, "yesno");
}

TEST_F(HUDTest, TheTutorialOffersItsButtonAfterAMomentEvenWhenItWasCovered) {
    hud->ShowTutorial();
    EXPECT_FALSE(Reachable("Tutorial.OnCloseButtonClicked"));
    // Covers the tutorial before its button has appeared, so the delay has to survive being
    // hidden.
    hud->ShowNotification("Header", "Upper", false);
    game->Back();
    game->Wait(2);
    TapUi("Tutorial.OnCloseButtonClicked");
    EXPECT_FALSE(hud->Current());
}

}  // namespace
