#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Lets content bind calls to a press on its node, as distinct from a click.
class PressTrigger final : public Component, public PointerPressReceiver {
public:
    SceneEvent<> onDown;
    SceneEvent<> onUp;

    void Describe(Fields& field) override {
        field("onDown", onDown);
        field("onUp", onUp);
    }

private:
    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
};

/// The same for a drag. Beside a scroll view, both hear of it.
class DragTrigger final : public Component, public PointerDragReceiver {
public:
    SceneEvent<> onBegin;
    SceneEvent<> onDrag;
    SceneEvent<> onEnd;

    void Describe(Fields& field) override {
        field("onBegin", onBegin);
        field("onDrag", onDrag);
        field("onEnd", onEnd);
    }

private:
    void OnBeginDrag(const PointerEvent&) override { onBegin(); }
    void OnDrag(const PointerEvent&) override { onDrag(); }
    void OnEndDrag(const PointerEvent&) override { onEnd(); }
};

}
