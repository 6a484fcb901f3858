#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Scheduler.h"

// Owns every object of the running engine and calls their components. There is one scene, made by one builder
// function; a reload destroys all that is not kept across loads and runs that function again.
class Scene {
public:
    static Object& Create(std::string name, Object* parent = nullptr);

    // Runs `build`, then wakes the components it added, in the order it added them.
    static void Build(const Action& build);

    // The first component of a class or interface on an active object, in the order the objects were made.
    template <class T>
    static T* Find() {
        for (const Object& object : Current().objects) {
            if (T* const found = object.ActiveInScene() ? object.Get<T>() : nullptr) return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAll(Among among = Among::Active) {
        std::vector<T*> found;
        for (const Object& object : Current().objects) {
            if (among == Among::All || object.ActiveInScene()) object.Collect(found);
        }
        return found;
    }

    static Object* FindNamed(std::string_view name);  // among the active objects

    // Asks for a reload after this frame; IsLoading holds until the new scene has woken.
    static void Reload() { Current().reloadWanted = true; }
    static bool IsLoading() { return Current().reloadWanted; }

    // Changes whenever a component starts or stops running or the tree is rearranged, so that what is derived from the
    // tree, such as the drawing order, can be kept until then.
    static uint64_t Version() { return Current().version; }

    static const std::list<Object>& Objects() { return Current().objects; }  // oldest first
    static int ObjectCount() { return int(Current().objects.size()); }
    static int RoutineCount() { return Current().scheduler.RunningCount(); }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    struct PassList {
        Component::Pass pass;
        void (Component::*hook)();
        std::vector<Ref<Component>> members;
    };

    static Scene& Current();

    void Introduce(Component& component);
    void OnRunningChanged(Component& component);

    void Load(Action sceneBuilder);
    void RunStarts();
    void RunPass(Component::Pass pass);
    void RunUpdates();
    void Pause() { Broadcast(&Component::OnPause); }
    void Resume() { Broadcast(&Component::OnResume); }
    void AnnounceQuit() { Broadcast(&Component::OnQuit); }
    void Broadcast(void (Component::*hook)());
    void EndFrame();
    void DestroyRoots(bool evenKept);
    void FreeDestroyed();

    Action builder;
    bool reloadWanted = false;
    uint64_t version = 1;

    std::list<Object> objects;
    std::list<Object> graveyard;
    std::vector<std::unique_ptr<Component>> removedComponents;
    std::vector<Ref<Object>> doomed;
    Scheduler scheduler;

    std::vector<Ref<Component>>* building = nullptr;  // what the builder now running has added
    std::vector<Component*> syncing;                  // a stack shared by nested changes of activity
    std::vector<Ref<Component>> starting;
    std::array<PassList, 3> passes{{{Component::UPDATE, &Component::Update},
                                    {Component::ANIMATE, &Component::Animate},
                                    {Component::LATE_UPDATE, &Component::LateUpdate}}};
};
