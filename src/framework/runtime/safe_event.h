#pragma once

#include "engine/core/delegate.h"
#include "framework/runtime/catched_exception.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace Zelk {

/// An event that no handler can break: each is held once, and one that throws is logged and dropped.
template <class... Args>
class SafeEvent {
public:
    using Handler = Engine::Delegate<Args...>;

    SafeEvent() = default;
    SafeEvent(Handler call) { Add(std::move(call)); }

    void Add(Handler handler) {
        std::erase_if(invocationList, [](const auto& entry) { return !entry.second; });
        if (handler && Find(handler) == invocationList.end()) invocationList.emplace(++lastTicket, std::move(handler));
    }
    void Remove(const Handler& handler) {
        if (const auto found = Find(handler); found != invocationList.end()) invocationList.erase(found);
    }
    void Add(const auto& owner, auto function) { Add(Handler(owner, std::move(function))); }
    void Remove(const auto& owner, auto function) { Remove(Handler(owner, std::move(function))); }
    void Clear() { invocationList.clear(); }

    /// The handlers whose owners still live, in order.
    std::vector<Handler> GetInvocationList() const {
        std::vector<Handler> handlers;
        for (const auto& [ticket, handler] : invocationList)
            if (handler) handlers.push_back(handler);
        return handlers;
    }
    std::list<Handler> CopyToList() const {
        const std::vector<Handler> handlers = GetInvocationList();
        return {handlers.begin(), handlers.end()};
    }
    int Count() const { return static_cast<int>(GetInvocationList().size()); }
    explicit operator bool() const { return Count() > 0; }

    /// A handler removed on the way is not called. One added on the way is, unless the last handler added it.
    void Invoke(Args... args) {
        for (auto entry = invocationList.begin(); entry != invocationList.end();) {
            const bool isLast = std::next(entry) == invocationList.end();
            const Ticket ticket = entry->first;
            if (!Call(entry->second, args...)) invocationList.erase(ticket);
            entry = isLast ? invocationList.end() : invocationList.upper_bound(ticket);
        }
    }

    /// Calls each handler once and forgets it. Those that subscribe meanwhile stay.
    void InvokeAndClear(Args... args) {
        for (const auto& [ticket, handler] : std::exchange(invocationList, {})) Call(handler, args...);
    }

private:
    /// Numbers the subscriptions in order, so that a walk finds its place again whatever a handler did to the list.
    using Ticket = std::uint64_t;

    static bool Call(const Handler& handler, Args... args) {
        return Utils::Try("SafeEvent", [&] { handler(args...); });
    }

    auto Find(const Handler& handler) const {
        return std::ranges::find_if(invocationList, [&](const auto& entry) { return entry.second == handler; });
    }

    std::map<Ticket, Handler> invocationList;
    Ticket lastTicket = 0;
};

}
