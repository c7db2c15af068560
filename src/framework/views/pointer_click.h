#pragma once

#include "engine/prelude.h"
#include "engine/ui/selectable.h"

namespace Zelk {

/// The base of whatever answers a tap on its node. Beside a locked control it keeps still.
class PointerClickBase : public Engine::Component, public Engine::PointerClickReceiver {
public:
    void OnPointerClick(const Engine::PointerEvent& eventData) override;
    virtual void Click(const Engine::PointerEvent& eventData) = 0;

protected:
    void OnCreate() override { selectable = node().Get<Engine::Selectable>(); }

    Ref<Engine::Selectable> selectable;
};

/// Turns taps into an event for code.
class PointerClickHandler : public PointerClickBase {
public:
    Engine::Event<const Engine::PointerEvent&> click;

    PointerClickHandler& OnClick(Engine::Delegate<const Engine::PointerEvent&> handler);
    PointerClickHandler& OnClick(const auto& owner, auto function) { return OnClick({owner, std::move(function)}); }

    void Click(const Engine::PointerEvent& eventData) override { click(eventData); }
};

/// Goes on a picture that covers the screen, and tells everyone when that is up and when it is tapped.
class CanvasBlocker : public Engine::Component, public Engine::PointerClickReceiver {
public:
    static inline Engine::Event<bool> OnCanvasLocked;
    static inline Engine::Event<> OnClick;

private:
    void OnEnable() override { OnCanvasLocked(true); }
    void OnDisable() override { OnCanvasLocked(false); }
    void OnPointerClick(const Engine::PointerEvent&) override { OnClick(); }
};

}
