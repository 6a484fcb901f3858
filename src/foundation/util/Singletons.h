#pragma once

#include "platform/objects/EngineState.h"
#include "platform/objects/Scene.h"
#include "platform/reflection/TypeNames.h"

namespace vek {

// The base of a component T of which there is one, kept across scene loads and made on demand.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) {
            T* const found = Scene::Find<T>();
            instance = found ? found : &Scene::Create(ShortTypeName(typeid(T))).template Add<T>();
            instance->Owner().KeepAcrossLoads();
        }
        return *instance;
    }

protected:
    // Any T but the first destroys its own object.
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance == this) {
            Owner().KeepAcrossLoads();
        } else {
            Owner().Destroy();
        }
    }

private:
    static inline Ref<T> instance;
};

// The base of a plain class T of which there is one, made on first use.
template <class T>
class SimpleSingleton {
public:
    static T& Instance() { return EngineState<T>(); }
};

}  // namespace vek
