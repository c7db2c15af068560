#pragma once

#include "engine/ui/text.h"
#include "framework/runtime/agent_object.h"

namespace Zelk {

/// A line of text above everything else, for the progress of a download.
/// Without its template it is a placeholder on which every call does nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* templatePath = "ServiceMessage";

    /// With a duration it hides itself after that much game time.
    static ServiceMessage& Show(std::string message, float duration = 0);
    static void Hide(float delay = 0);

    /// Where on the screen it stands.
    ServiceMessage& SetPosition(Engine::Align anchor);
    /// Where its text stands within it.
    ServiceMessage& SetAlligment(Engine::Align anchor);
    ServiceMessage& SetMessage(std::string text);

    void Describe(Engine::Fields& field) override { field("message", message); }

private:
    bool isPlaceholder() const { return !message; }
    void HideNow() { node().SetActive(false); }

    Ref<Engine::Text> message;
};

}
