#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/objects/Ref.h"

template <class Signature>
class Delegate;

// Something to call: a method of an object, a function or a lambda. Two delegates are equal when they name the same
// method of the same object or the same function, or are copies of one lambda's delegate. Calling one that is empty,
// or whose Tracked receiver has died, does nothing and gives a default result.
//
//     Action a{this, &TopBanner::Refresh};
//     Action b{this, [this] { ... }};  // skipped once `this` is gone
//     Action c = [] { ... };
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Receiver, class Method, class Class>
    Delegate(Receiver* object, Method Class::*method) : life(LifeOf(object)) {
        receiver = const_cast<Class*>(static_cast<const Class*>(object));
        Store(method);
        call = [](const Delegate& self, Args... args) -> Result {
            Class* const target = static_cast<Class*>(self.receiver);
            return static_cast<Result>((target->*self.Stored<Method Class::*>())(std::forward<Args>(args)...));
        };
    }

    template <class Function>
    requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            Store(function);
            call = [](const Delegate& self, Args... args) -> Result {
                return static_cast<Result>(self.Stored<Function>()(std::forward<Args>(args)...));
            };
        } else {
            closure = std::shared_ptr<void>(new Function(std::move(function)), Deleter(&Delete<Function>));
            call = &CallClosure<Function>;
        }
    }

    template <class Function>
    requires(!std::is_member_pointer_v<Function>) Delegate(const Tracked* owner, Function function)
        : Delegate(std::move(function)) {
        life = owner->Life();
    }

    explicit operator bool() const { return call && (life.Empty() || life.Alive()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return receiver == other.receiver && code == other.code && closure == other.closure && life == other.life;
    }

private:
    using Deleter = void (*)(void*);

    template <class Function>
    static void Delete(void* function) {
        delete static_cast<Function*>(function);
    }

    template <class Function>
    static Result CallClosure(const Delegate& self, Args... args) {
        // The lambda may overwrite the very delegate that holds it.
        const std::shared_ptr<void> held = self.closure;
        return static_cast<Result>((*static_cast<Function*>(held.get()))(std::forward<Args>(args)...));
    }

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof code);
        std::memcpy(code.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Stored() const {
        Pointer pointer;
        std::memcpy(&pointer, code.data(), sizeof pointer);
        return pointer;
    }

    Result (*call)(const Delegate&, Args...) = nullptr;
    void* receiver = nullptr;
    std::array<uintptr_t, 2> code{};
    std::shared_ptr<void> closure;
    Lifeline life;
};

using Action = Delegate<void()>;
