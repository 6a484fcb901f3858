/*
 * Builds objects from a stored function; With wraps that function in a new template and leaves the
 * old one as it was.
 */
#include "platform/objects/Template.h"

#include <stdexcept>

#include "platform/objects/Scene.h"

Object& Template::Instantiate(Object* parent) const {
    if (!build) throw std::logic_error("Instantiated an empty template");
    Object& object = Scene::Create(name, parent);
    object.source = *this;
    try {
        // Runs the object's own copy of the recipe, which remains even if the build replaces the
        // template it came from.
        Scene::Build([&] { object.source.build(object); });
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    return object;
}

Template Template::With(Builder change) const {
    return {name, [base = build, change = std::move(change)](Object& object) {
                base(object);
                change(object);
            }};
}
