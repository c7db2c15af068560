#pragma once

#include "engine/core/event.h"
#include "engine/routine/scheduler.h"

#include <memory>
#include <vector>

namespace Engine {

class Fields;
class Node;

/// A piece of behaviour on a node. The node owns it; everyone else holds a `Ref`.
///
/// Its life: `OnCreate` and `OnEnable` when its node first becomes active, `OnStart` before its first update,
/// updates while it and its node are on, `OnDisable` whenever either goes off, and `OnDestroy` if it was created.
/// An exception from any of these is logged, and the frame goes on.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    /// Its own switch, whatever its node's state.
    bool isEnabled() const { return enabled; }
    /// Between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return live; }
    void SetEnabled(bool on);

    /// Removes this component, not its node, at the end of the frame or after a delay in game time.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Names the fields that content can set and that a copy inherits, and the methods that content can call.
    virtual void Describe(Fields&) {}

    /// Runs the routine's first step now. It ends with this component, or when the node is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component, or a lambda, after a delay in game time, even if it is switched off by then.
    RoutineHandle Invoke(auto function, float delay) { return Schedule(Own<Action>(std::move(function)), delay, 0); }
    RoutineHandle InvokeRepeating(auto function, float delay, float interval) {
        return Schedule(Own<Action>(std::move(function)), delay, interval);
    }
    /// Cancels every pending invoke, or those of one method.
    void CancelInvoke();
    void CancelInvoke(auto method) { Unschedule(Own<Action>(method)); }
    bool IsInvoking(auto method) { return IsScheduled(Own<Action>(method)); }

protected:
    /// Once, when it has its node and its fields: before `OnCreate`, and on inactive nodes and templates too.
    virtual void OnAttached() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Its own node has been given another parent; told on inactive nodes too.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    /// Subscribes a method or a lambda until this component is next disabled. For events that outlive the
    /// component, as static ones do; call it in `OnEnable`, and there is nothing to write in `OnDisable`.
    template <class AnyEvent>
    void Listen(AnyEvent& event, auto function) {
        const auto handler = Own<typename AnyEvent::Handler>(std::move(function));
        event.Add(handler);
        farewells.emplace_back(unowned, [&event, handler] { event.Remove(handler); });
    }

    /// The same for an event of another object, which may be destroyed first.
    template <class Source, class AnyEvent, class Class>
    void Listen(const Ref<Source>& source, AnyEvent Class::*event, auto function) {
        const auto handler = Own<typename AnyEvent::Handler>(std::move(function));
        ((*source).*event).Add(handler);
        farewells.emplace_back(source, [source, event, handler] { ((*source).*event).Remove(handler); });
    }

private:
    friend class FrameLoop;
    friend class Node;
    friend class NodeBuilder;

    struct Invocation {
        Action action;
        RoutineHandle timer;
    };

    template <class Handler, class Signature, class Class>
    Handler Own(Signature Class::*method) {
        return Handler(&dynamic_cast<Class&>(*this), method);
    }
    template <class Handler>
    Handler Own(auto function) {
        return Handler(this, std::move(function));
    }

    RoutineHandle Schedule(Action action, float delay, float interval);
    void Unschedule(const Action& action);
    bool IsScheduled(const Action& action) const;

    /// Calls one of the hooks above, logging what it throws.
    void Tell(void (Component::*hook)());
    void Report(const std::exception& exception) const;
    /// Creates, enables or disables it, as its switch and its node's state now ask.
    void Sync();
    void TellDestroyed();
    void Abandon() { Retire(); }
    bool isDoomed() const;

    Node* node_ = nullptr;
    std::unique_ptr<Component> (*makeAnother)() = nullptr;
    std::vector<Action> farewells;
    std::vector<RoutineHandle> routines;
    std::vector<Invocation> invocations;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool listed = false;
    bool doomed = false;
    bool dying = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}
