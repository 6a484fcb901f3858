/*
 * Tests the event bus together with the listener component, the priority list and the property. An
 * Ear offers one handler of each shape and adds a word to a shared string when called, so a single
 * comparison shows which handlers ran, in what order and with what data.
 */
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventListener.h"
#include "foundation/events/Property.h"
#include "support/EngineTest.h"

namespace {

// Derives from Tracked so that the bus can tell when the object behind a handler is gone.
struct Ear : Tracked {
    void Plain() { heard += "plain "; }
    void Flag(bool on) { heard += on ? "on " : "off "; }
    void Text(const std::string& text) { heard += text + " "; }
    void Any(const std::any& data) { heard += data.has_value() ? "some " : "none "; }
    void Full(std::string_view key, const std::any&) { heard += std::string(key) + " "; }

    std::string heard;
};

class EventDispatcherTest : public EngineTest {
protected:
    EventDispatcher& bus = EventDispatcher::Instance();
    Ear ear;
};

TEST_F(EventDispatcherTest, CallsEveryShapeOfHandlerNewestFirst) {
    bus.AddListener("key", {&ear, &Ear::Plain});
    bus.AddListener("key", {&ear, &Ear::Flag});
    bus.AddListener("key", {&ear, &Ear::Text});
    bus.AddListener("key", {&ear, &Ear::Any});
    bus.AddListener("key", {&ear, &Ear::Full});

    bus.Dispatch("key", true);
    // Handlers with a typed parameter run only if the data has that type, so Text is left out
    // here, Flag in the next post, and both when there is no data.
    EXPECT_EQ(std::exchange(ear.heard, ""), "key some on plain ");
    bus.Dispatch("key", std::string("gold"));
    EXPECT_EQ(std::exchange(ear.heard, ""), "key some gold plain ");
    bus.Dispatch("key");
    EXPECT_EQ(std::exchange(ear.heard, ""), "key none plain ");

    bus.Dispatch("other");
    bus.SetPaused(true);
    bus.Dispatch("key");
    EXPECT_EQ(ear.heard, "");
}

TEST_F(EventDispatcherTest, KnowsAHandlerByItsObjectAndMethod) {
    Ear other;
    bus.AddListener("key", {&ear, &Ear::Plain});
    bus.AddListener("key", {&other, &Ear::Plain});
    // The same handler under another key is no duplicate.
    bus.AddListener("second", {&ear, &Ear::Plain});
    EXPECT_FALSE(log.Has("already added"));
    bus.AddListener("key", {&ear, &Ear::Plain});
    EXPECT_TRUE(log.Has("already added"));

    bus.RemoveListener("key", {&other, &Ear::Plain});
    bus.Dispatch("key");
    EXPECT_EQ(ear.heard, "plain ");
    EXPECT_EQ(other.heard, "");
    // Four additions, less the refused duplicate and the removed one.
    EXPECT_EQ(bus.ListenerCount(), 2);

    Restart();
    // The restart replaces the bus, so the fixture's reference must not be used any more.
    EXPECT_EQ(EventDispatcher::Instance().ListenerCount(), 0);
}

TEST_F(EventDispatcherTest, ChangesDuringAPostAffectOnlyLaterPostsButTheDeadAreSkipped) {
    auto doomed = std::make_unique<Ear>();
    bus.AddListener("key", {doomed.get(), &Ear::Plain});
    bus.AddListener("key", {&ear, &Ear::Plain});
    // Added last, so it runs before the two handlers it affects. In the first post Plain is still
    // called despite its removal, the new Any has to wait, and the destroyed ear is skipped; the
    // second post reaches Any alone.
    bus.AddListener("key", [&] {
        doomed.reset();
        bus.RemoveListener("key", {&ear, &Ear::Plain});
        bus.AddListener("key", {&ear, &Ear::Any});
    });
    bus.Dispatch("key");
    bus.Dispatch("key");
    EXPECT_EQ(ear.heard, "plain none ");
}

TEST_F(EventDispatcherTest, AThrowingHandlerEndsThePost) {
    const auto fail = [] { throw std::runtime_error("fault"); };
    // The lower priority puts it first; by order of addition alone the ear would be called before
    // the fault.
    bus.AddListener("key", fail, -1);
    bus.AddListener("key", {&ear, &Ear::Plain});
    EXPECT_THROW(bus.Dispatch("key"), std::runtime_error);
    EXPECT_EQ(ear.heard, "");
}

TEST_F(EventDispatcherTest, AListenerComponentHearsWhileEnabled) {
    EventListener& listener = Spawn<EventListener>();
    EXPECT_EQ(bus.ListenerCount(), 0);
    // Event and handler are filled in while the component is disabled, because it subscribes at
    // the moment it is enabled.
    listener.SetEnabled(false);
    listener.eventName = EventName::GEM_CHANGED;
    listener.handler = {&ear, &Ear::Plain};
    for (const bool enabled : {true, false}) {
        listener.SetEnabled(enabled);
        bus.Dispatch(EventName::GEM_CHANGED);
    }
    EXPECT_EQ(ear.heard, "plain ");
}

TEST(PriorityListTest, PlacesTiesInFrontExceptAtTheEnd) {
    struct Item {
        int priority;
        char name;
        bool operator<(const Item& other) const { return priority < other.priority; }
    };
    PriorityList<Item> list;
    // b and c tie with or exceed the last item and are appended, as is d. Then e goes in front of
    // b, the first of its equals, and f in front of a.
    for (const Item item : {Item{0, 'a'}, {5, 'b'}, {5, 'c'}, {10, 'd'}, {5, 'e'}, {0, 'f'}}) list.Add(item);
    std::string order;
    for (const Item& item : list) order += item.name;
    EXPECT_EQ(order, "faebcd");
}

TEST(PropertyTest, TellsOnlyOfADifferentValue) {
    Property<int> property(1);
    std::vector<int> heard;
    property.Changed += [&](int value) { heard.push_back(value); };
    // The property starts at 1, so the first 1 and the second 2 change nothing and stay silent.
    for (const int value : {1, 2, 2, 1}) property.SetValue(value);
    EXPECT_EQ(heard, (std::vector{2, 1}));
}

}  // namespace
