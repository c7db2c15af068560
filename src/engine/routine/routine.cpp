/*
 * Drives a coroutine by hand, one step per Resume. Every co_await passes through await_transform,
 * which leaves a wait, and perhaps a nested routine, in the promise for the caller to collect
 * afterwards. Exceptions cross in both directions through the promise's single failure slot.
 */
#include "engine/routine/routine.h"

#include "engine/routine/scheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed only on return, once the new one is in place; moving a routine
    // onto itself leaves it empty.
    Routine old(std::move(*this));
    frame = std::exchange(other.frame, {});
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Resume(std::exception_ptr failure) {
    if (!frame || frame.done() || isOrphaned()) return false;

    promise_type& promise = frame.promise();
    promise.failure = std::move(failure);
    frame.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !frame.done();
}

Routine Routine::TakeNested() {
    return std::move(frame.promise().nested);
}

const Wait& Routine::wait() const {
    return frame.promise().wait;
}

bool Routine::isOrphaned() const {
    const Handle owner = frame ? frame.promise().owner : Handle{};
    return !owner.isNull() && !owner.isAlive();
}

void Routine::promise_type::Awaiter::await_resume() const {
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // A condition that already holds makes the awaiter ready, so the coroutine runs on without
    // suspending.
    return {*this, wait.kind == Wait::Kind::Condition && wait.condition()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& routine) {
    // This wait counts only if the nested routine is empty.
    wait = NextFrame();
    nested = std::move(routine);
    return {*this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& running) {
    return await_transform(running.finished());
}

}
