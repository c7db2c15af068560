#pragma once

#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// Handlers called in the order they were added. A raise goes over those present when it began, so handlers may add
/// and remove others; one whose owner has been destroyed is skipped. Components usually subscribe with `Listen`.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        std::erase_if(handlers, [](const Handler& each) { return !each; });
        if (handler) handlers.push_back(std::move(handler));
    }

    /// Removes the latest subscription of an equal handler.
    void Remove(const Handler& handler) {
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    void Add(const auto& owner, auto function) { Add(Handler(owner, std::move(function))); }
    void Remove(const auto& owner, auto function) { Remove(Handler(owner, std::move(function))); }

    void Clear() { handlers.clear(); }

    /// Whether anyone listens.
    explicit operator bool() const {
        return std::ranges::any_of(handlers, [](const Handler& each) { return bool(each); });
    }

    /// Raises the event. An exception from a handler ends the raise and reaches the caller.
    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

    /// Raises the event as the engine does: an exception is logged, and the other handlers still run.
    void RaiseGuarded(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) Guarded([&] { handler(args...); });
    }

private:
    std::vector<Handler> handlers;
};

}
