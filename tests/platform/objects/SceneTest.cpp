/*
 * Drives objects and components through frames and checks the order of their hooks by a text
 * trace. Probe appends its owner's name and the hook's to a Trace kept in EngineState, and
 * TakeTrace hands that text over and empties it, so an expectation sees only what has come since
 * the last take. A probe's actions let a test throw, switch or destroy from inside a hook.
 */
#include "platform/objects/EngineState.h"
#include "support/EngineTest.h"

namespace {

struct Trace {
    std::string text;
};

std::string TakeTrace() {
    return std::exchange(EngineState<Trace>().text, "");
}

class Probe : public Component {
public:
    Action onAwake;
    Action onUpdate;
    Action onDisable;

    void Note(std::string_view what) { EngineState<Trace>().text += Owner().name + "." + std::string(what) + " "; }
    void Ping() { Note("Ping"); }

private:
    void Awake() override {
        // The action comes before the note, so if it enabled the probe at once, Enable would show
        // ahead of Awake in the trace. Many probes set no action, so calling an empty Action has
        // to do nothing.
        onAwake();
        Note("Awake");
    }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { onUpdate(); }
    void OnDisable() override {
        Note("Disable");
        onDisable();
    }
    void OnDestroy() override { Note("Destroy"); }
};

Probe& AddProbe(std::string name, Object* parent = nullptr) {
    return Scene::Create(std::move(name), parent).Add<Probe>();
}

using SceneTest = EngineTest;

TEST_F(SceneTest, WakesInBuildOrderOnceAllIsBuiltAndInactiveObjectsOnlyWhenActivated) {
    Ref<Probe> hidden;
    engine->LoadScene([&] {
        AddProbe("a");
        hidden = AddProbe("hidden");
        hidden->Owner().SetActive(false);
        AddProbe("b");
        EXPECT_EQ(TakeTrace(), "");
    });
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a.Awake a.Enable b.Awake b.Enable a.Start b.Start ");

    hidden->Owner().SetActive(true);
    RunFrames(1);
    hidden->SetEnabled(false);
    hidden->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "hidden.Awake hidden.Enable hidden.Start hidden.Disable hidden.Enable ");
}

TEST_F(SceneTest, RefsReadNullOnceTheTargetIsDestroyed) {
    const Ref<Probe> parent = AddProbe("p");
    const Ref<Probe> child = AddProbe("c", &parent->Owner());
    TakeTrace();

    parent->Owner().Destroy();
    // Destroy takes effect during the next frame, so the child can still be reached here, and both
    // probes still get their Start in that frame.
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "p.Start c.Start p.Disable c.Disable p.Destroy c.Destroy ");
    AddProbe("reusesTheSlots");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Ping(), std::logic_error);
}

TEST_F(SceneTest, AFrameSurvivesExceptionsAndSelfDestruction) {
    AddProbe("thrower").onUpdate = [] { throw std::runtime_error("broken"); };
    Probe& doomed = AddProbe("doomed");
    doomed.onUpdate = [&] {
        doomed.Owner().DestroyNow();
        // Ping reads the owner's name after DestroyNow, so probe and owner must both last until
        // this Update is over. Were this to throw, CaughtCount would pass the 3 that the thrower
        // makes in three frames.
        doomed.Ping();
    };
    int updates = 0;
    AddProbe("last").onUpdate = [&] { ++updates; };
    RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(CaughtCount(), 3);
    EXPECT_TRUE(log.Has("broken"));
}

TEST_F(SceneTest, AComponentSwitchedOffAndOnWithinAFrameIsUpdatedOnce) {
    Probe& pooled = AddProbe("pooled");
    int updates = 0;
    pooled.onUpdate = [&] {
        ++updates;
        pooled.Owner().SetActive(false);
    };
    // The spawner has its turn after pooled in the same frame. Pooled must then wait for the next
    // one: three frames give 3 updates, where a second turn in a frame would give more.
    AddProbe("spawner").onUpdate = [&] { pooled.Owner().SetActive(true); };
    RunFrames(3);
    EXPECT_EQ(updates, 3);
}

TEST_F(SceneTest, HooksThatSwitchTheirOwnObjectKeepTheirOrder) {
    Ref<Probe> parent;
    Scene::Build([&] {
        parent = AddProbe("p");
        parent->onAwake = [&] { parent->SetEnabled(true); };
        AddProbe("c", &parent->Owner());
    });
    EXPECT_EQ(TakeTrace(), "p.Awake p.Enable c.Awake c.Enable ");

    // Switches the object on in the midst of switching it off; the child's Disable must still come
    // before either Enable.
    parent->onDisable = [&] { parent->Owner().SetActive(true); };
    parent->Owner().SetActive(false);
    parent->onDisable = nullptr;
    EXPECT_EQ(TakeTrace(), "p.Disable c.Disable p.Enable c.Enable ");
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothingBehind) {
    const Template broken("broken", [](Object& object) {
        AddProbe("part", &object);
        throw std::runtime_error("broken");
    });
    const int before = Scene::ObjectCount();
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST_F(SceneTest, ARaiseWalksASnapshotAndSkipsTheDead) {
    Probe& removed = AddProbe("removed");
    Probe& destroyed = AddProbe("destroyed");
    Probe& added = AddProbe("added");
    Event<> event;
    event += [&] {
        event -= {&removed, &Probe::Ping};
        event += {&added, &Probe::Ping};
        destroyed.Owner().DestroyNow();
        TakeTrace();
    };
    event += {&removed, &Probe::Ping};
    event += {&destroyed, &Probe::Ping};
    event();
    EXPECT_EQ(TakeTrace(), "removed.Ping ");
    // Three listeners, less removed, plus added, less destroyed, leave 2: the lambda and added.
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(SceneTest, AReloadBuildsAllAgainButWhatIsKept) {
    engine->LoadScene([] { AddProbe("scene"); });
    const Ref<Probe> old = Scene::Find<Probe>();
    const Ref<Probe> kept = AddProbe("kept");
    kept->Owner().KeepAcrossLoads();
    Scene::Reload();
    EXPECT_TRUE(Scene::IsLoading());
    RunFrames(1);
    EXPECT_FALSE(Scene::IsLoading());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept->IsRunning());
    EXPECT_EQ(Scene::ObjectCount(), 2);
}

TEST_F(SceneTest, ACopyIsItsTemplateBuiltAgain) {
    const Template plain("plain", [](Object& object) { object.Add<Probe>(); });
    Object& first = plain.With([](Object& object) { object.name = "named"; }).Instantiate();
    first.Copy(&first);
    EXPECT_EQ(TakeTrace(), "named.Awake named.Enable named.Awake named.Enable ");
}

TEST_F(SceneTest, ASecondEngineStartsClean) {
    const Ref<Probe> probe = AddProbe("first");
    RunFrames(5);
    Restart();
    EXPECT_FALSE(probe);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Object& parent = Scene::Create("parent");
    parent.SetSize({200, 100});
    parent.SetPosition({1000, 0, 0});
    Object& bar = parent.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -20}, {-10, 0});
    // The parent spans 900 to 1100 across and -50 to 50 up. The anchors pick its top edge, and the
    // offsets move the corners to (900 + 10, 50 - 20) and (1100 - 10, 50).
    EXPECT_EQ(bar.WorldRect(), (Rect{{910, 30}, {1090, 50}}));

    parent.SetSize({400, 200});
    parent.SetLocalScale(0.5f);
    // 400 by 200 at half scale covers the same area, but the offsets are halved too: 900 + 5, 50 -
    // 10 and 1100 - 5.
    EXPECT_EQ(bar.WorldRect(), (Rect{{905, 40}, {1095, 50}}));

    Object& dot = bar.AddChild("dot");
    dot.SetParent(nullptr, true);
    EXPECT_EQ(dot.Position(), float3(1000, 45, 0));
    EXPECT_EQ(dot.LocalScale().x, 0.5f);
}

}  // namespace
