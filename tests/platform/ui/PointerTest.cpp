/*
 * Follows presses from the pointer to the objects that hear them, across canvas graphics and world
 * colliders. Recorder components append what they hear to one string owned by the fixture, and a
 * test compares that string with the expected sequence. Reading it through Heard or TapHits also
 * empties it, so a check sees just the events since the last one.
 */
#include <sstream>

#include "platform/input/BoxCollider.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectMask.h"
#include "support/UiTest.h"

namespace {

// Writes into the fixture's string through a reference, so several recorders share one log in the
// order of their events.
struct Recorder : Component, PressHandler {
    Recorder(std::string& heard, std::string name) : heard(heard), name(std::move(name)) {}

    void OnPointerDown(const PointerEvent&) override { heard += name + ":down "; }
    void OnPointerUp(const PointerEvent&) override { heard += name + ":up "; }
    void OnPointerClick(const PointerEvent&) override { heard += name + ":click "; }

    std::string& heard;
    std::string name;
};

class PointerTest : public UiTest {
protected:
    Object& Listen(Object& object, std::string name) { return object.Add<Recorder>(heard, std::move(name)).Owner(); }
    Object& WorldBox(std::string name, float size) {
        return Listen(Spawn<BoxCollider>(float2(size)).Owner(), std::move(name));
    }

    std::string Heard() { return std::exchange(heard, {}); }

    // A tap on "card" logs "card:down card:up card:click ", and the part before the first colon is
    // the name. With nothing heard the result is empty. Names must not contain a colon.
    std::string TapHits(float2 point) {
        Tap(point);
        std::istringstream all(Heard());
        std::string first;
        std::getline(all, first, ':');
        return first;
    }

    std::string heard;
};

}  // namespace

TEST_F(PointerTest, APressClimbsToAHandlerAndClicksOnlyWhenReleasedOverIt) {
    Object& button = Listen(Panel({100, 100}, {100, 100}), "a");
    Panel({80, 0}, {60, 60}, &button);
    Listen(Panel({-100, 100}, {100, 100}), "b");

    // The button ends at x 150 and its child reaches from 150 to 210, so this press hits the child
    // and climbs to "a". Releasing on the button itself still clicks, as both points lead to the
    // same handler.
    Press({190, 100});
    Release({100, 100});
    EXPECT_EQ(Heard(), "a:down a:up a:click ");

    Press({100, 100});
    Release({-100, 100});
    EXPECT_EQ(Heard(), "a:down a:up ");
}

TEST_F(PointerTest, TheTopmostGraphicWinsAndShieldsTheColliders) {
    WorldBox("area", 4);
    WorldBox("card", 1);
    // This collider has no handler and lies over the centre too, yet it must not keep the tap from
    // "card".
    Spawn<BoxCollider>(float2(0.5f));
    EXPECT_EQ(TapHits({0, 0}), "card");
    EXPECT_FALSE(Pointer::OverUi());
    EXPECT_EQ(TapHits({0, 200}), "area");

    Object& first = Listen(Panel({}, {100, 100}), "first");
    Object& second = Listen(Panel({}, {100, 100}), "second");
    EXPECT_EQ(TapHits({0, 0}), "second");
    first.Add<Canvas>().SetSortingOrder(1);
    EXPECT_EQ(TapHits({0, 0}), "first");

    first.Get<Canvas>()->SetEnabled(false);
    // Disabling the recorder leaves the panel's graphic in place, so it still takes the tap and
    // keeps it from the colliders, though nothing is heard.
    second.Get<Recorder>()->SetEnabled(false);
    EXPECT_EQ(TapHits({0, 0}), "");
    EXPECT_TRUE(Pointer::OverUi());

    canvas->Owner().Get<Raycaster>()->SetEnabled(false);
    EXPECT_EQ(TapHits({0, 0}), "card");
}

TEST_F(PointerTest, MasksGroupsAndScaleLimitWhatCanBeHit) {
    Object& window = Box({}, {100, 100});
    window.Add<RectMask>();
    CanvasGroup& group = window.Add<CanvasGroup>();
    Object& wide = Listen(Panel({}, {400, 100}, &window), "wide");
    // The mask shows x from -50 to 50, so 40 hits the wide panel and 60 does not, although the
    // panel itself reaches 200.
    EXPECT_EQ(TapHits({40, 0}), "wide");
    EXPECT_EQ(TapHits({60, 0}), "");

    group.blocksRaycasts = false;
    EXPECT_EQ(TapHits({40, 0}), "");

    // Raycasts are let through again first, so that the zero scale alone accounts for the next
    // miss.
    group.blocksRaycasts = true;
    wide.SetLocalScale(0);
    EXPECT_EQ(TapHits({40, 0}), "");
}

TEST_F(PointerTest, AClickThatDestroysItsButtonStillCountsAsOverTheInterface) {
    Object& button = Panel({}, {100, 100});
    // The object dies in the middle of its own click, so the recorder on it hears no click. The
    // tap still counts as over the interface until the next frame.
    button.Add<Button>().onClick += [&button] { button.DestroyNow(); };
    Listen(button, "gone");
    Tap({0, 0});
    EXPECT_TRUE(Pointer::OverUi());
    EXPECT_EQ(Heard(), "gone:down gone:up ");
    RunFrames(1);
    EXPECT_FALSE(Pointer::OverUi());
    EXPECT_EQ(CaughtCount(), 0);
}

TEST_F(PointerTest, AnOverlayCancelsThePressUnderWayAndTakesTheRest) {
    WorldBox("card", 4);
    Object& overlay = Listen(Panel({0, 400}, {100, 100}), "overlay");
    Listen(Panel({0, -400}, {100, 100}), "button");

    Press({0, -400});
    // Capturing in mid-press ends the button's press with an up and no click. Until the overlay is
    // inactive, taps outside it reach neither graphics nor colliders.
    Input::Capture(overlay);
    Release({0, -400});
    EXPECT_EQ(Heard(), "button:down button:up ");
    EXPECT_EQ(TapHits({0, -400}), "");
    EXPECT_EQ(TapHits({0, 0}), "");
    EXPECT_EQ(TapHits({0, 400}), "overlay");

    overlay.SetActive(false);
    EXPECT_EQ(TapHits({0, 0}), "card");
}
