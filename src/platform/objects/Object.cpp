/*
 * Keeps the object tree and carries changes of parent, activity and life down to the components.
 * Each object caches whether it is active in the scene; a change spreads through the subtree
 * first, and then the affected components sync, through a list in the scene that nested calls
 * share. Destroy only queues the object, while DestroyNow switches the subtree off, finishes its
 * components and moves its objects to the scene's graveyard.
 */
#include "platform/objects/Object.h"

#include <stdexcept>

#include "platform/objects/Scene.h"

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName) {
    return Scene::Create(std::move(childName), this);
}

Object* Object::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(Children(), childName, &Object::name);
    return found == Children().end() ? nullptr : *found;
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == Parent() || !Life().Alive()) return;
    // An object counts as under itself, so this refuses both itself and its descendants, which
    // would close a loop.
    if (newParent && (!newParent->Life().Alive() || newParent->IsUnder(*this))) {
        throw std::logic_error(newParent->name + " cannot be the parent of " + name);
    }
    // Read before the link changes, since the new parent would give another result.
    const Affine world = ToWorld();
    const float worldDepth = Position().z;
    Link(newParent, SIZE_MAX);
    if (keepWorld) SetWorldPlacement(world, worldDepth);
    ++Scene::Current().version;
    UpdateActivity();
}

int Object::SiblingIndex() const {
    if (!Parent()) return 0;
    return int(std::ranges::find(Parent()->Children(), this) - Parent()->Children().begin());
}

void Object::SetSiblingIndex(int index) {
    // Without the clamp, -1 would turn into a huge size_t.
    Link(Parent(), size_t(std::max(index, 0)));
    ++Scene::Current().version;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (Parent() && Parent()->IsUnder(ancestor));
}

void Object::SetActive(bool active) {
    activeSelf = active;
    UpdateActivity();
}

int Object::Layer() const {
    // A negative layer means inherited: -1 below -1 below 3 gives 3, and a root without its own
    // gives 0.
    if (layer >= 0) return layer;
    return Parent() ? Parent()->Layer() : 0;
}

void Object::SetLayer(int value) {
    layer = value;
    ++Scene::Current().version;
}

void Object::KeepAcrossLoads() {
    SetParent(nullptr, true);
    kept = true;
}

void Object::Destroy() {
    Scene::Current().doomed.emplace_back(this);
}

void Object::DestroyNow() {
    if (dying || !Life().Alive()) return;
    // Makes SpreadActivity treat the object as inactive whatever activeSelf says, and turns a
    // repeated call from a hook into a no-op.
    dying = true;
    UpdateActivity();
    FinishComponents();
    Bury();
}

void Object::Attach(Component* component) {
    components.emplace_back(component);
    component->owner = this;
    Scene::Current().Introduce(*component);
}

void Object::Detach(Component& component) {
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Erasing alone would delete the component, perhaps while its own hook is calling Remove.
    Scene::Current().removedComponents.push_back(std::move(*found));
    components.erase(found);
}

// All flags of the subtree change before the first hook runs, so every hook sees the final state.
void Object::UpdateActivity() {
    std::vector<Component*>& affected = Scene::Current().syncing;
    const size_t first = affected.size();

    // When an OnDisable brings the object back, its other components have lost their routines and must hear of it too.
    for (size_t i = 0; i < first && activeSelf && !activeInScene; ++i) {
        // Runs before the spread, while activeInScene is still false, so these components get
        // their OnDisable now and their OnEnable below. Otherwise Sync would find them still
        // running and call neither.
        if (affected[i]->owner->IsUnder(*this)) affected[i]->Sync();
    }

    SpreadActivity(affected);
    // Goes by index because a hook may re-enter and grow the list. With three components from 0, a
    // nested call works from 3 and trims back to 3.
    for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Sync();
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (!Parent() || Parent()->activeInScene);
    // Descendants depend on this value, so when it stays the same the whole subtree can be
    // skipped.
    if (active == activeInScene) return;
    activeInScene = active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : Children()) child->SpreadActivity(affected);
}

void Object::FinishComponents() {
    for (Component* component : GetAllInChildren<Component>(Among::All)) component->Finish();
}

void Object::Bury() {
    if (!Life().Alive()) return;
    while (!Children().empty()) Children().back()->Bury();
    for (const auto& component : components) component->Retire();
    Retire();
    dying = true;
    // Also takes the object out of its parent's children, which lets the parent's loop above come
    // to an end.
    Link(nullptr, 0);
    Scene& scene = Scene::Current();
    // Splicing moves the list node itself, so the object keeps its address and `entry` stays
    // valid.
    scene.graveyard.splice(scene.graveyard.end(), scene.objects, entry);
}
