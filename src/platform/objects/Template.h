#pragma once

#include <string>

#include "platform/objects/Delegate.h"

class Object;

// A recipe for an object: a name and the function that builds it. Copies of a template are equal to each other.
class Template {
public:
    using Builder = Delegate<void(Object&)>;

    Template() = default;
    Template(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

    // Builds the object whole under `parent` (at the top of the scene without one), then wakes it.
    Object& Instantiate(Object* parent = nullptr) const;

    // A template that builds this one and then lets `change` alter it, still before it wakes.
    Template With(Builder change) const;

    const std::string& Name() const { return name; }
    explicit operator bool() const { return bool(build); }
    bool operator==(const Template&) const = default;

private:
    std::string name;
    Builder build;
};
