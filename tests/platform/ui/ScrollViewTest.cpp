/*
 * Drives a scroll view with drags, flicks and the wheel, and checks how far the content moved and
 * which rows were clicked. The row buttons write their number into a shared list, which shows
 * whether a gesture counted as a click or a scroll. The offset runs from 0 at the top to 1600 at
 * the bottom, while the view's vertical position runs from 1 down to 0.
 */
#include "platform/ui/Button.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSurvey.h"
#include "support/UiTest.h"

// Twenty rows of 100 behind a window of 400.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Object& window = Box({}, {400, 400});
        content = Box({}, {400, 0}, &window);
        // Anchors and pivot sit at the top edge, so the anchored y is the distance scrolled: 0 at
        // the top and 20 * 100 - 400 = 1600 at the end.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->Add<VerticalLayout>().fit = true;
        view = window.Add<ScrollView>(*content);
        for (int row = 0; row < 20; ++row) {
            Panel({}, {300, 100}, content).Add<Button>().Calls("Row.Buy", [this, row] { clicked.push_back(row); });
        }
        // The layout has to place the rows before a test can press them.
        RunFrames(1);
    }

    float Scrolled() const { return content->AnchoredPosition().y; }

    Ref<Object> content;
    Ref<ScrollView> view;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragFollowsTheFingerAndCancelsTheClickButAWobbleDoesNot) {
    // At the top, row 1 covers y from 100 to 0, so both ends of this small move lie on it and the
    // click stands.
    Press({0, 50});
    Release({0, 56});
    EXPECT_THAT(clicked, testing::ElementsAre(1));

    // A progress bar on the row must not keep the drag for itself.
    Panel({}, {200, 80}, content->Children()[3]).Add<Slider>().interactable = false;
    // The three starts lie on the slider, on the row beside it, and on the window beyond the row's
    // edge at 150. Going back to the top undoes the previous pass.
    for (const float x : {0.0f, 130.0f, 180.0f}) {
        view->SetVerticalPosition(1);
        Press({x, -150});
        Slide({x, -150}, {x, 50});
        // Holding still before the release lets the speed die down; otherwise the content would
        // coast past 200.
        RunSeconds(0.5);
        Release({x, 50});
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), 200, 0.1) << x;
    }
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilAPressStopsIt) {
    Press({0, -150});
    Slide({0, -150}, {0, 50});
    Release({0, 50});
    RunSeconds(0.3);
    const float caught = Scrolled();
    // The drag itself accounts for 200, so the rest was covered after the release.
    EXPECT_GT(caught, 350);

    Press({0, 0});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    Press({0, 150});
    Slide({0, 150}, {0, -150});
    EXPECT_LT(Scrolled(), -50);
    // The finger pulls 300 past the top, but the content gives less than half of that.
    EXPECT_GT(Scrolled(), -150);
    Release({0, -150});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    view->SetVerticalPosition(0.2f);
    Press({0, -150});
    // Position 0.2 is an offset of 1280, and the drag adds 300 to make 1580. The flick carries it
    // over the end, and it must settle at 1600.
    Slide({0, -150}, {0, 150}, 3);
    Release({0, 150});
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 1600, 0.1);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsUnlessTheViewIsDisabled) {
    const auto wheel = [this](float notches) {
        InputQueue::Move(OnScreen({0, 0}));
        InputQueue::Wheel(notches);
        RunFrames(1);
        return view->VerticalPosition();
    };
    EXPECT_LT(wheel(-1), 1);
    EXPECT_NEAR(wheel(-100), 0, 1e-4);
    view->SetEnabled(false);
    EXPECT_NEAR(wheel(5), 0, 1e-4);
}

TEST_F(ScrollViewTest, TheSurveyNumbersAllRowsListsThoseInViewAndRevealsOthers) {
    const auto survey = [] {
        std::string names;
        for (const auto& control : UiSurvey::Controls()) names += control.name + (control.reachable ? " " : "? ");
        return names;
    };
    content->SetAnchoredPosition({0, 70});
    content->Children()[2]->Get<Button>()->interactable = false;
    // Offset 70 shows content from 70 to 470. Row 0 peeks in with its middle at 50 hidden, and row
    // 2 is disabled, so both get a question mark. Row 4 has its middle at 450 and can be reached.
    EXPECT_EQ(survey(), "Row.Buy#0? Row.Buy#1 Row.Buy#2? Row.Buy#3 Row.Buy#4 ");
    EXPECT_FALSE(UiSurvey::Find("Row.Buy#20"));

    for (const char* name : {"Row.Buy#12", "Row.Buy#1"}) {
        const Control& row = *UiSurvey::Find(name);
        UiSurvey::Reveal(row);
        // The rectangle is read after Reveal, which moves the row. Row 12 needs a scroll down and
        // row 1 a scroll back up.
        InputQueue::Press(UiSurvey::ScreenRect(row).Center());
        InputQueue::Release(UiSurvey::ScreenRect(row).Center());
        RunFrames(2);
    }
    EXPECT_THAT(clicked, testing::ElementsAre(12, 1));
}
