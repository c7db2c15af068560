#pragma once

#include "engine/input/input.h"
#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"

namespace Zelk {

/// Reports presses of a set of keys, except during a transition. It polls only while somebody listens.
class KeyListener final : public AgentObject<KeyListener> {
public:
    struct Subscription {
        using Handler = Engine::Delegate<Engine::Key>;

        void Add(Handler handler) const;
        void Remove(const Handler& handler) const;
    };

    /// Every handler hears every key of the set.
    static inline Subscription OnKeyPressed;

    static void AddKey(Engine::Key key, Subscription::Handler on_pressed = nullptr);
    static void RemoveKey(Engine::Key key);

private:
    void OnBecameAgent() override { SetEnabled(bool(on_key_pressed)); }
    void OnUpdate() override;

    static inline SafeEvent<Engine::Key> on_key_pressed;
    static inline std::vector<Engine::Key> keys_to_check{Engine::Key::Escape};
};

}
