#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// A generational handle on the life of one Tracked thing. The default one is never alive.
class Lifeline {
public:
    bool Alive() const { return slot != 0 && generations[slot] == generation; }
    bool Empty() const { return slot == 0; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;

    static Lifeline Begin();
    void End() const;

    static inline constinit uint32_t* generations = nullptr;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The base of whatever a Ref or a Delegate can outlive safely: objects, components, and any model that listens to
// events. Main thread only. A copy has a life of its own.
class Tracked {
public:
    Lifeline Life() const { return life; }

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Retire(); }

    // Makes every Ref read null now, ahead of the memory's release.
    void Retire() const { life.End(); }

private:
    Lifeline life = Lifeline::Begin();
};

// The life of `target`, also when it is seen through an interface; empty when it is not Tracked.
template <class T>
Lifeline LifeOf(const T* target) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_base_of_v<Tracked, T>) {
        tracked = target;
    } else if constexpr (std::is_polymorphic_v<T>) {
        tracked = dynamic_cast<const Tracked*>(target);
    }
    return tracked ? tracked->Life() : Lifeline();
}

[[noreturn]] void ThrowNullRef();

// A pointer that reads as null once its target is destroyed. Following a null one throws, which costs the frame one
// component call instead of the player's game. T is Tracked, or an interface of something Tracked.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(LifeOf(pointer)) {}
    Ref(T& reference) : Ref(&reference) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.Alive()) ThrowNullRef();
        return target;
    }

private:
    T* target = nullptr;
    Lifeline life;
};
