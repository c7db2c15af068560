#pragma once

#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"

namespace Zelk {

/// Relays the application's pause, focus and quit, and saves the preferences after the last of them.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    /// An event whose first subscriber brings the agent into being.
    template <class... Args>
    class Notice : public SafeEvent<Args...> {
    public:
        void Add(Engine::Delegate<Args...> handler) {
            CheckAgent();
            SafeEvent<Args...>::Add(std::move(handler));
        }
        void Add(const auto& owner, auto function) { Add(Engine::Delegate<Args...>(owner, std::move(function))); }
    };

    static inline Notice<bool> OnPause;
    static inline Notice<bool> OnFocus;
    static inline Notice<> OnQuit;

private:
    void OnEnable() override;
};

}
