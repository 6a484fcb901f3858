#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

class Component;

// Which objects of a subtree a search looks at. The object it starts from always counts.
enum class Among { Active, All };

// A node of the scene: a transform that carries components. The scene owns it; hold on to one with a Ref. Searches
// take a component class or an interface.
class Object final : public Tracked, public Transform {
public:
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;

    Object& AddChild(std::string childName);
    Object* FindChild(std::string_view childName) const;

    // With `keepWorld` the object stays where it is on screen; otherwise it keeps its local placement.
    void SetParent(Object* newParent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsUnder(const Object& ancestor) const;  // or is that object itself

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    // 0 to 31; cameras and casts pick objects by masks of these. An object without one has its parent's.
    int Layer() const;
    void SetLayer(int value);

    // Inside a builder the component wakes with everything else built; otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* const component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* const found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* GetInParents() const {
        T* const own = Get<T>();
        return own || !Parent() ? own : Parent()->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Among among = Among::Active) const {
        if (T* const own = Get<T>()) return own;
        for (const Object* child : Children()) {
            if (among == Among::Active && !child->activeInScene) continue;
            if (T* const found = child->GetInChildren<T>(among)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
        std::vector<T*> found;
        CollectBelow(found, among);
        return found;
    }

    // The template this object was made from, if any. A copy is that template built again.
    const Template& Source() const { return source; }
    Object& Copy(Object* copyParent) const { return source.Instantiate(copyParent); }

    // Moves the object to the top of the scene, where a reload leaves it and all below it alone.
    void KeepAcrossLoads();

    void Destroy();  // at the end of the frame
    void DestroyNow();

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* const match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Among among) const {
        Collect(found);
        for (const Object* child : Children()) {
            if (among == Among::All || child->activeInScene) child->CollectBelow(found, among);
        }
    }

    void Attach(Component* component);
    void Detach(Component& component);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void FinishComponents();
    void Bury();

    std::vector<std::unique_ptr<Component>> components;
    Template source;
    std::list<Object>::iterator entry;
    int layer = -1;
    bool activeSelf = true;
    bool activeInScene = true;
    bool kept = false;
    bool dying = false;
};
