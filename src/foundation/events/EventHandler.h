#pragma once

#include <any>
#include <array>
#include <bit>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/objects/Delegate.h"
#include "platform/objects/Guarded.h"

// What a dispatcher calls. A method spells only the arguments that it needs:
//
//     void OnCoinChanged();
//     void OnAutoMerge(bool running);            // skipped by a post whose payload is of another type
//     void OnPieceChanged(const std::any& data);
//     void OnAnything(std::string_view key, const std::any& data);
//
// Two handlers are equal when they name the same method of the same object, or one is a copy of the other.
template <class Key, class Payload>
class EventHandler {
public:
    EventHandler() = default;

    template <class Receiver, class Class, class Result, class... Args>
    EventHandler(Receiver* object, Result (Class::*method)(Args...))
        : EventHandler(static_cast<Class*>(object), method, Delegate<void(Args...)>(object, method)) {}

    template <class Receiver, class Class, class Result, class... Args>
    EventHandler(Receiver* object, Result (Class::*method)(Args...) const)
        : EventHandler(static_cast<const Class*>(object), method, Delegate<void(Args...)>(object, method)) {}

    // A lambda that takes nothing, the payload as posted, or the key and the payload.
    template <class Function>
    requires(!std::is_same_v<Function, EventHandler>) EventHandler(Function function)
        : call(Adapt(std::move(function))) {}

    template <class Function>
    requires(!std::is_member_pointer_v<Function>) EventHandler(const Tracked* owner, Function function)
        : call(owner, Adapt(std::move(function))) {}

    void operator()(Key key, const Payload& data) const { call(key, data); }

    bool operator==(const EventHandler& other) const {
        if (!receiver) return call == other.call;
        return receiver == other.receiver && code == other.code && life == other.life;
    }

    std::string ToString() const { return receiverType ? TypeName(*receiverType) : "function"; }

private:
    using Code = std::array<uintptr_t, 2>;

    template <class Class, class Method, class... Args>
    EventHandler(const Class* object, Method method, Delegate<void(Args...)> bound)
        : call(Adapt(Unwrap(std::move(bound)))),
          receiver(object),
          receiverType(&typeid(Class)),
          code(std::bit_cast<Code>(method)),
          life(LifeOf(object)) {}

    template <class Function>
    static auto Adapt(Function function) {
        return [function]([[maybe_unused]] Key key, [[maybe_unused]] const Payload& data) mutable {
            if constexpr (std::is_invocable_v<Function&>) {
                function();
            } else if constexpr (std::is_invocable_v<Function&, const Payload&>) {
                function(data);
            } else {
                function(key, data);
            }
        };
    }

    template <class... Args>
    static auto Unwrap(Delegate<void(Args...)> bound) {
        if constexpr (sizeof...(Args) == 1 && !(std::is_same_v<std::decay_t<Args>, Payload> && ...)) {
            using Value = std::common_type_t<Args...>;
            return [bound](const std::any& data) {
                if (const Value* const value = std::any_cast<Value>(&data)) bound(*value);
            };
        } else {
            return bound;
        }
    }

    Delegate<void(Key, const Payload&)> call;
    const void* receiver = nullptr;
    const std::type_info* receiverType = nullptr;
    Code code{};
    Lifeline life;
};
