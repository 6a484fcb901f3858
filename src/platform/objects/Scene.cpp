/*
 * Keeps the objects of the scene and takes their components through a frame: updates, due
 * routines, starts, animations and late updates, then the end-of-frame routines and the postponed
 * destruction. Components introduced during a Build are held until the outermost one finishes.
 * Once a component runs, it joins the lists that RunStarts and RunPass walk. FreeDestroyed comes
 * last in EndFrame, so that pointers used earlier in the frame do not outlast their memory.
 */
#include "platform/objects/Scene.h"

#include "platform/objects/Engine.h"

Scene& Scene::Current() {
    return *Engine::Current().scene;
}

Object& Scene::Create(std::string name, Object* parent) {
    Scene& scene = Current();
    Object& object = scene.objects.emplace_back(std::move(name));
    // The object remembers its own place in the list; a std::list iterator stays valid while other
    // objects come and go.
    object.entry = std::prev(scene.objects.end());
    object.SetParent(parent);
    return object;
}

void Scene::Build(const Action& build) {
    Scene& scene = Current();
    // A nested Build, such as a template instantiated by a builder, adds to the outer list and
    // wakes with it.
    if (scene.building) return build();

    std::vector<Ref<Component>> built;
    scene.building = &built;
    try {
        build();
    } catch (...) {
        scene.building = nullptr;
        throw;
    }
    scene.building = nullptr;

    // All holds are lifted before the first Sync, so that code run by one finds no other component
    // of the batch still held. Refs to components destroyed meanwhile read null.
    for (Component* component : built) {
        if (component) component->held = false;
    }
    for (Component* component : built) {
        if (component) component->Sync();
    }
}

Object* Scene::FindNamed(std::string_view name) {
    for (Object& object : Current().objects) {
        if (object.ActiveInScene() && object.name == name) return &object;
    }
    return nullptr;
}

void Scene::Introduce(Component& component) {
    if (!building) return component.Sync();
    component.held = true;
    building->emplace_back(component);
}

void Scene::OnRunningChanged(Component& component) {
    ++version;
    if (!component.running) return;
    if (!component.started) starting.emplace_back(component);
    for (PassList& list : passes) {
        if ((component.skipped | component.listed) & list.pass) continue;
        component.listed |= list.pass;
        list.members.emplace_back(component);
    }
}

void Scene::Load(Action sceneBuilder) {
    builder = std::move(sceneBuilder);
    DestroyRoots(false);
    Build(builder);
    reloadWanted = false;
}

void Scene::RunStarts() {
    // Walked by index because a Start may add components, which are then started in this same
    // loop.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* const component = starting[i];
        if (!component || !component->running || component->started) continue;
        // Set before the call: a component switched off and on before its start is listed twice,
        // and the second entry is skipped here.
        component->started = true;
        component->Call(&Component::Start);
    }
    starting.clear();
}

// Nothing leaves the list before the pass is over, so a component that is switched off and on again is not called
// twice.
void Scene::RunPass(Component::Pass pass) {
    PassList& list = *std::ranges::find(passes, pass, &PassList::pass);
    for (size_t i = 0; i < list.members.size(); ++i) {
        Component* const component = list.members[i];
        if (component && component->running && component->started) component->Call(list.hook);
    }
    std::erase_if(list.members, [pass](Component* component) {
        if (!component) return true;
        // Clearing the bit along with the entry lets OnRunningChanged list the component again
        // when it next runs.
        if (!component->running || (component->skipped & pass)) component->listed &= ~pass;
        return !(component->listed & pass);
    });
}

// Starts run again before the animations, so that nothing made during the frame is drawn unstarted.
void Scene::RunUpdates() {
    RunPass(Component::UPDATE);
    scheduler.ResumeDue();
    RunStarts();
    RunPass(Component::ANIMATE);
    RunStarts();
    RunPass(Component::LATE_UPDATE);
}

void Scene::Broadcast(void (Component::*hook)()) {
    for (Component* component : FindAll<Component>()) {
        // The list was gathered before the first call, so each component is tested again: an
        // earlier hook may have removed it or switched its object off.
        if (component->awake && !component->removed && component->owner->ActiveInScene()) component->Call(hook);
    }
}

void Scene::EndFrame() {
    scheduler.ResumeAtEndOfFrame();
    for (size_t i = 0; i < doomed.size(); ++i) {
        // An object already destroyed, for instance along with its parent, reads as null here.
        if (Object* const object = doomed[i]) object->DestroyNow();
    }
    doomed.clear();
    if (reloadWanted) Load(builder);
    FreeDestroyed();
}

// Everything is disabled before anything is destroyed, so an OnDisable can still reach what it listened to.
void Scene::DestroyRoots(bool evenKept) {
    // Hooks called below may create new roots, so the scan repeats until it finds none.
    for (;;) {
        std::vector<Object*> roots;
        for (Object& object : objects) {
            if (!object.Parent() && (evenKept || !object.kept)) roots.push_back(&object);
        }
        if (roots.empty()) return;
        for (Object* root : roots) root->SetActive(false);
        for (Object* root : roots) root->FinishComponents();
        for (Object* root : roots) root->Bury();
    }
}

void Scene::FreeDestroyed() {
    // Routines go first, since the locals destroyed with them may still point to components or
    // objects released next.
    scheduler.Sweep();
    removedComponents.clear();
    graveyard.clear();
}
