#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "platform/objects/Log.h"
#include "platform/objects/Scene.h"
#include "platform/reflection/TypeNames.h"

// Finds the components that implement an interface. With `firstOnly`, each class contributes only its first.
class InterfaceHelper {
public:
    // On the active objects. It is an error when no component at all, active or not, implements T.
    template <class T>
    static std::vector<T*> FindObjects(bool firstOnly = false) {
        if (Scene::FindAll<T>(Among::All).empty())
            Log::Error("No descendants found for type " + FullTypeName(typeid(T)));
        return firstOnly ? FirstOfEachClass(Scene::FindAll<T>()) : Scene::FindAll<T>();
    }

    template <class T>
    static T* FindObject() {
        const std::vector<T*> found = FindObjects<T>();
        return found.empty() ? nullptr : found.front();
    }

    // On the same object as `component`.
    template <class T>
    static std::vector<T*> GetInterfaceComponents(const Component& component, bool firstOnly = false) {
        const std::vector<T*> found = component.Owner().GetAll<T>();
        return firstOnly ? FirstOfEachClass(found) : found;
    }

    template <class T>
    static T* GetInterfaceComponent(const Component& component) {
        return component.Owner().Get<T>();
    }

    // Of the classes that the scene holds.
    template <class T>
    static std::vector<std::type_index> GetTypesInheritedFromInterface() {
        std::vector<std::type_index> types;
        for (const T* const first : FirstOfEachClass(Scene::FindAll<T>(Among::All))) types.emplace_back(typeid(*first));
        return types;
    }

private:
    template <class T>
    static std::vector<T*> FirstOfEachClass(const std::vector<T*>& all) {
        std::vector<T*> firsts;
        for (T* const candidate : all) {
            const auto sameClass = [&](const T* first) { return typeid(*first) == typeid(*candidate); };
            if (std::none_of(firsts.begin(), firsts.end(), sameClass)) firsts.push_back(candidate);
        }
        return firsts;
    }
};
