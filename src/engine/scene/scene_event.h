#pragma once

#include "engine/scene/fields.h"

namespace Engine {

/// A call that content binds to an event: {on: Panel, call: Open, with: 3}. `on` is the event's own node when left
/// out. The method is one that a component there describes, or the node's own "SetActive".
class BoundCall {
public:
    BoundCall(const Data& data, const ReadContext& context);

    /// Without a `with`, the method gets the event's own argument.
    void operator()(const Data& eventArgument) const;
    void Remap(const Twins& twins);

private:
    Action Prepare(const Data& argument) const;

    Ref<Node> origin;
    Ref<Node> target;
    Data binding;
};

/// An event with calls bound in content, which come before the handlers added in code. Only the bound calls pass
/// to a copy of the node.
template <class... Args>
class SceneEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : Base(), bound(other.bound) {}
    SceneEvent& operator=(const SceneEvent& other) {
        bound = other.bound;
        return *this;
    }

    using Base::Add;
    using Base::Clear;
    using Base::Remove;
    using typename Base::Handler;

    /// An exception from a call is logged, and the others are still made.
    void operator()(Args... args) const {
        const Base handlers = *this;
        const Data argument = Argument(args...);
        for (const BoundCall& call : std::vector(bound)) Guarded([&] { call(argument); });
        handlers.RaiseGuarded(args...);
    }

private:
    friend struct Codec<SceneEvent>;

    static Data Argument() { return {}; }
    template <class First>
    static Data Argument(const First& first, const auto&...) {
        return Codec<First>::Write(first);
    }

    std::vector<BoundCall> bound;
};

/// One bound call, or a list of them.
template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Data& data, const ReadContext& context) {
        event.bound.clear();
        for (const Data& call : data.isMap() ? Data::List(1, data) : data.items())
            event.bound.emplace_back(call, context);
    }
    static Data Write(const SceneEvent<Args...>&) { return {}; }
    static void Remap(SceneEvent<Args...>& event, const Twins& twins) {
        for (BoundCall& call : event.bound) call.Remap(twins);
    }
};

}
