#pragma once

#include "platform/objects/Event.h"

// A value that tells its listeners when it becomes a different one.
template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        if (newValue == value) return;
        value = std::move(newValue);
        Changed(value);
    }

    Event<const T&> Changed;

private:
    T value{};
};
