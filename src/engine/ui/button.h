#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// Raises `onClick` when it is tapped. Calling `onClick()` from code fires it whatever its state.
class Button final : public Selectable, public PointerClickReceiver {
public:
    SceneEvent<> onClick;

    /// As a tap does: nothing unless it is interactable.
    void Click() {
        if (IsInteractable()) onClick();
    }

    void Describe(Fields& field) override {
        Selectable::Describe(field);
        field("onClick", onClick);
        field.Method("Click", this, &Button::Click);
    }

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}
