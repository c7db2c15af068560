#pragma once

#include "engine/core/object.h"
#include "engine/routine/wait.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class RoutineHandle;

/// Work spread over frames, written as a coroutine. It does nothing until it is started or awaited.
///
///     Routine Lamp::Blink(int times) {
///         for (int i = 0; i < times; ++i) {
///             Toggle();
///             co_await Seconds(0.5f);
///         }
///         co_await FadeOut();
///     }
///
/// A routine that is a method of an `Object` ends when that object does, whoever runs it. Take parameters by value,
/// and do not write a routine as a lambda with captures: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Whether there is a routine here at all.
    explicit operator bool() const { return bool(frame); }

    /// Names the routine for as long as it lives, wherever it is moved: a host may be asked to stop it by this.
    using Id = const void*;
    /// Null when there is no routine here.
    Id id() const { return frame ? frame.address() : nullptr; }

    // For those who run a routine by hand, as the scheduler does.

    /// Runs up to the next `co_await`; false once the routine has ended. Throws what the routine throws.
    /// A `failure` is thrown inside the routine, out of the `co_await` at which it stands.
    bool Resume(std::exception_ptr failure = nullptr);
    /// The routine that this one has just awaited, which the caller must run first; empty when it awaited a wait.
    Routine TakeNested();
    /// The wait at which it stands.
    const Wait& wait() const;
    /// Whether the object whose method this is has been destroyed.
    bool isOrphaned() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

class Routine::promise_type {
public:
    promise_type() = default;

    /// The compiler passes a method's object first. GCC 12 gets that argument's type wrong, so only overloads on its
    /// address tell reliably whether it is an `Object`.
    explicit promise_type(const auto& first, const auto&...) : owner(OwnerAt(&first)) {}

    struct Awaiter {
        Awaiter(promise_type& promise, bool ready) : promise(promise), ready(ready) {}
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;

        promise_type& promise;
        bool ready;
    };

    Awaiter await_transform(const Wait& next);
    /// Awaiting an empty routine takes one frame.
    Awaiter await_transform(Routine&& routine);
    Awaiter await_transform(const RoutineHandle& running);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

private:
    friend class Routine;

    static Handle OwnerAt(const Object* object) { return object->handle(); }
    static Handle OwnerAt(const void*) { return {}; }

    Handle owner;
    Wait wait;
    Routine nested;
    std::exception_ptr failure;
};

}
