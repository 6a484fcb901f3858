#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "platform/objects/Component.h"
#include "platform/reflection/AnyValue.h"
#include "platform/reflection/Reflected.h"

// Reads and writes one member whatever its type, for MemberInfo. The owner of a static member may be null.
class MemberAccess {
public:
    virtual ~MemberAccess() = default;

    virtual bool IsStatic() const = 0;
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;

    // For a Ref or a pointer, the class that it points to.
    virtual const std::type_info& ValueType() const = 0;

    // A null reference reads as nothing, and every kind of text as a std::string.
    virtual std::any GetValue(Reflected* owner) const = 0;
    virtual void SetValue(Reflected* owner, const std::any& value) const = 0;

    // For a member that is or points to something Reflected: its table, and the thing itself. Otherwise null.
    virtual const TypeInfo* ValueTable() const = 0;
    virtual Reflected* Follow(Reflected* owner) const = 0;

    // For a Ref to a component or to an interface of one. Other members refer to none and can refer to none.
    virtual Component* Referent(Reflected* owner) const = 0;
    virtual bool CanReferTo(Component& component) const = 0;
    virtual void ReferTo(Reflected* owner, Component* component) const = 0;
};

namespace reflection {

// What a member's value leads to: the value itself, or what it points at.
template <class T>
struct Target {
    using Class = T;
    static T* Of(T& value) { return &value; }
};
template <class T>
struct Target<T*> {
    using Class = T;
    static T* Of(T* value) { return value; }
};
template <class T>
struct Target<Ref<T>> : Target<T*> {};
template <class T>
struct Target<std::shared_ptr<T>> {
    using Class = T;
    static T* Of(const std::shared_ptr<T>& value) { return value.get(); }
};

// Reads, writes or calls through a pointer to a member, static or not.
template <class Pointer, class... Args>
decltype(auto) Use(Pointer* pointer, Reflected*, Args&&... args) {
    if constexpr (std::is_function_v<Pointer>) {
        return pointer(std::forward<Args>(args)...);
    } else {
        return *pointer;
    }
}
template <class Member, class Class, class... Args>
decltype(auto) Use(Member Class::*pointer, Reflected* owner, Args&&... args) {
    Class* const object = dynamic_cast<Class*>(owner);
    if (!object) throw std::invalid_argument("The object is no " + FullTypeName(typeid(Class)));
    return std::invoke(pointer, object, std::forward<Args>(args)...);
}

// The value of a method that returns none.
struct Nothing {};

template <class T>
using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string,
                                  std::conditional_t<std::is_void_v<T>, Nothing, std::decay_t<T>>>;

// As a Setter: write through the Getter, which is a field.
struct InPlace {};

// Getter and Setter are pointers to members, or nullptr_t where the member has none.
template <class Value, class Getter, class Setter>
class Access final : public MemberAccess {
public:
    Access(Getter getter, Setter setter) : getter(getter), setter(setter) {}

    bool IsStatic() const override { return std::is_pointer_v<Getter> || std::is_pointer_v<Setter>; }
    bool CanRead() const override { return READABLE; }
    bool CanWrite() const override { return !std::is_null_pointer_v<Setter>; }
    const std::type_info& ValueType() const override { return typeid(Class); }

    std::any GetValue([[maybe_unused]] Reflected* owner) const override {
        if constexpr (!READABLE) {
            throw std::logic_error("The member cannot be read");
        } else if constexpr (std::is_void_v<decltype(Use(getter, owner))>) {
            Use(getter, owner);
            return {};
        } else {
            Value value(Use(getter, owner));
            return Target<Value>::Of(value) ? std::any(std::move(value)) : std::any();
        }
    }

    void SetValue(Reflected* owner, const std::any& value) const override { Write(owner, FromAny<Value>(value)); }

    const TypeInfo* ValueTable() const override {
        if constexpr (std::is_base_of_v<Reflected, Class>) return &Class::Type();
        return nullptr;
    }

    Reflected* Follow([[maybe_unused]] Reflected* owner) const override {
        if constexpr (READABLE && std::is_base_of_v<Reflected, Class>) {
            static_assert(!std::is_same_v<Class, Value> || std::is_reference_v<decltype(Use(getter, owner))>,
                          "A path cannot lead into a temporary");
            auto&& value = Use(getter, owner);
            return const_cast<std::remove_const_t<Class>*>(Target<Value>::Of(const_cast<Value&>(value)));
        }
        return nullptr;
    }

    Component* Referent([[maybe_unused]] Reflected* owner) const override {
        if constexpr (READABLE && IS_REF) return dynamic_cast<Component*>(Use(getter, owner).Get());
        return nullptr;
    }

    bool CanReferTo([[maybe_unused]] Component& component) const override {
        if constexpr (IS_REF) return dynamic_cast<Class*>(&component);
        return false;
    }

    void ReferTo([[maybe_unused]] Reflected* owner, [[maybe_unused]] Component* component) const override {
        if constexpr (IS_REF) Write(owner, dynamic_cast<Class*>(component));
    }

private:
    using Class = typename Target<Value>::Class;

    static constexpr bool READABLE = !std::is_null_pointer_v<Getter>;
    static constexpr bool IS_REF = std::is_same_v<Value, Ref<Class>> && std::is_polymorphic_v<Class>;

    void Write([[maybe_unused]] Reflected* owner, [[maybe_unused]] Value value) const {
        if constexpr (std::is_null_pointer_v<Setter>) {
            throw std::logic_error("The member cannot be written");
        } else if constexpr (std::is_same_v<Setter, InPlace>) {
            Use(getter, owner) = std::move(value);
        } else {
            Use(setter, owner, std::move(value));
        }
    }

    Getter getter;
    Setter setter;
};

}  // namespace reflection
