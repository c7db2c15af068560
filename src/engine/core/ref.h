#pragma once

#include "engine/core/object.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Thrown on following a `Ref` that was never set or whose target has been destroyed.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// The handle of an object, or of the object behind an interface.
template <class T>
Handle HandleOf(const T& target) {
    if constexpr (std::derived_from<T, Object>)
        return static_cast<const Object&>(target).handle();
    else
        return dynamic_cast<const Object&>(target).handle();
}

/// A reference that reads as empty once its target is destroyed. `T` is an `Object` or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? HandleOf(*target) : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target_(other.get()), handle_(other.handle()) {}

    /// The target, or null when there is none any more.
    T* get() const { return handle_.isAlive() ? target_ : nullptr; }
    Handle handle() const { return handle_; }

    explicit operator bool() const { return handle_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle_.isAlive()) throw EmptyRefError(typeid(T*));
        return *target_;
    }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    /// An order that holds after the target is gone, so that a `Ref` can key a map.
    bool operator<(const Ref& other) const { return handle_ < other.handle_; }

private:
    T* target_ = nullptr;
    Handle handle_;
};

}
