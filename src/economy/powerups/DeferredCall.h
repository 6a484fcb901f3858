#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "platform/objects/Delegate.h"

// A call to someone who may not exist yet. A saved power-up resumes while the scene is still waking, so what it has to
// tell the card generator is kept until the generator connects.
template <class... Args>
class DeferredCall {
public:
    // Makes the missed call at once, if there was one.
    void Connect(Delegate<void(Args...)> newReceiver) {
        receiver = std::move(newReceiver);
        if (const auto call = std::exchange(missed, std::nullopt)) std::apply(receiver, *call);
    }

    void operator()(Args... args) {
        if (receiver) {
            receiver(args...);
        } else {
            missed.emplace(args...);
        }
    }

    void Cancel() { missed.reset(); }

private:
    Delegate<void(Args...)> receiver;
    std::optional<std::tuple<Args...>> missed;
};
