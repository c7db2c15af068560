#pragma once

#include "framework/runtime/service_container.h"

namespace Zelk {

/// The base of a service of which there is one: `class Clock final : public AgentObject<Clock>`.
/// The first to be created becomes the agent, and any other removes itself.
template <class T>
class AgentObject : public Engine::Component {
public:
    /// Empty until there is one.
    static Ref<T> Instance() { return agent; }

    /// Adds the agent to the service container, unless there is one.
    static void CheckAgent() {
        if (!agent) ServiceContainer::AddComponent<T>();
    }

    /// Makes the agent from a template, unless there is one. False when the template is missing.
    static bool CheckAgent(const std::string& path) {
        if (agent) return true;
        const Ref<Node> original = LoadTemplate(path);
        return original && ServiceContainer::Instantiate(*original);
    }

    /// The same, on the service canvas.
    static bool CheckUIAgent(const std::string& path, bool add_beginning = false) {
        if (agent) return true;
        const Ref<Node> original = LoadTemplate(path);
        return original && ServiceContainer::InstantiateUI(*original, add_beginning);
    }

    using Component::Destroy;
    /// Destroys any node but the one that the other services live on too.
    static void Destroy(const Ref<Node>& target, float delay = 0) {
        if (ServiceContainer::IsContainer(target))
            Log::Error("It is impossible to destroy a service container!");
        else if (target)
            target->Destroy(delay);
    }

protected:
    /// In place of `OnCreate`, and only for the one that became the agent.
    virtual void OnBecameAgent() {}

    static inline Ref<T> agent;

private:
    void OnCreate() final {
        if (agent) {
            SetEnabled(false);
            Destroy();
            return;
        }
        agent = static_cast<T*>(this);
        OnBecameAgent();
    }

    static Ref<Node> LoadTemplate(const std::string& path) {
        const Ref<Node> original = Engine::Resources::LoadTemplate(path);
        if (!original) Log::Warning("{}: Prefab not found to path {}", Engine::TypeName(typeid(T)), path);
        return original;
    }
};

}
