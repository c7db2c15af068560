/*
 * Shows one shared line of text, creating its agent on demand and reusing it for later messages.
 * Show and Hide work on that agent, while the setters return it for chaining. A missing text marks
 * the placeholder, which each of them checks for first.
 */
#include "framework/views/service_message.h"

namespace Zelk {

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
    if (!CheckUIAgent(templatePath)) CheckAgent();
    if (agent->isPlaceholder()) return *agent;

    agent->node().SetActive(true);
    // Drops the hide still pending from an earlier message, which would otherwise cut this one
    // short.
    agent->CancelInvoke();
    if (duration > 0) Hide(duration);
    return agent->SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
    if (!agent || agent->isPlaceholder()) return;
    if (delay > 0)
        agent->Invoke(&ServiceMessage::HideNow, delay);
    else
        agent->HideNow();
}

ServiceMessage& ServiceMessage::SetPosition(Engine::Align anchor) {
    if (isPlaceholder()) return *this;

    const Vec2 fromTop = Engine::FromUpperLeft(anchor);
    // Turns a height counted from the top into one counted from the bottom: (0.5, 0) becomes (0.5,
    // 1).
    const Vec2 point{fromTop.x, 1 - fromTop.y};
    const auto rectangle = node().Get<Engine::RectTransform>();
    rectangle->SetPivot(point);
    rectangle->SetAnchors(point, point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Engine::Align anchor) {
    if (!isPlaceholder()) message->alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
    if (!isPlaceholder()) message->text = std::move(text);
    return *this;
}

}
