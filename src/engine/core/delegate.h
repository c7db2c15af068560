#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// Stands in for the owner of a lambda whose captures are all values, or live as long as the program.
inline constexpr struct Unowned {
} unowned;

/// A callback and its owner. Once the owner is destroyed the delegate is empty, and calling it does nothing.
///
///     Action(this, &Leaf::Show)        a method
///     Action(this, [this] { ... })     a lambda that lives no longer than its owner
///     Action(&Preferences::Save)       a function, or a lambda without captures
///
/// A function may leave out all of the arguments. Two delegates are equal when owner and function are; a lambda
/// with captures equals only copies of its own delegate.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(void (*function)(Args...)) {
        if (function) Bind(function);
    }

    template <class Function>
    requires std::is_empty_v<Function> &&
        (std::invocable<Function, Args...> || std::invocable<Function>)Delegate(Function function) {
        Bind(function);
    }

    template <class Function>
    Delegate(Unowned, Function function) {
        Bind(std::move(function));
    }

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) : owner_(HandleOf(*owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            BindMethod(owner, function);
        else
            Bind(std::move(function));
    }

    template <class Owner, class Function>
    Delegate(const Ref<Owner>& owner, Function function) {
        if (owner) *this = Delegate(owner.get(), std::move(function));
    }

    explicit operator bool() const { return target && (owner_.isNull() || owner_.isAlive()); }
    Handle owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto held = target; // The call may replace or destroy this very delegate.
        held->Call(args...);
    }

    bool operator==(const Delegate& other) const {
        if (owner_ != other.owner_) return false;
        return target == other.target || (target && other.target && target->Equals(*other.target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class Function>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function function) : function(std::move(function)) {}

        void Call(Args... args) override {
            if constexpr (std::invocable<Function&, Args...>)
                function(args...);
            else
                function();
        }

        bool Equals(const Target& other) const override {
            const auto* same = dynamic_cast<const FunctionTarget*>(&other);
            if constexpr (std::is_empty_v<Function>)
                return same != nullptr;
            else if constexpr (std::equality_comparable<Function>)
                return same && same->function == function;
            else
                return false;
        }

        Function function;
    };

    template <class Class, class Signature>
    struct Method {
        Class* self;
        Signature Class::*method;

        void operator()([[maybe_unused]] Args... args) const {
            if constexpr (std::invocable<Signature Class::*, Class*, Args...>)
                (self->*method)(args...);
            else
                (self->*method)();
        }

        bool operator==(const Method&) const = default;
    };

    template <class Owner, class Class, class Signature>
    void BindMethod(Owner* owner, Signature Class::*method) {
        Bind(Method<Class, Signature>{const_cast<std::remove_const_t<Owner>*>(owner), method});
    }

    template <class Function>
    void Bind(Function function) {
        target = std::make_shared<FunctionTarget<Function>>(std::move(function));
    }

    Handle owner_;
    std::shared_ptr<Target> target;
};

using Action = Delegate<>;

}
