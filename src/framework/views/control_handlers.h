#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Zelk {

namespace RectTransformUtils {

/// Moves the pivot to the middle, and leaves the rectangle where it is on the screen.
void CenterPivot(Engine::RectTransform& rt);

Vec2 MultiplyV2(std::same_as<Vec2> auto... vectors) {
    return (Vec2(1) * ... * vectors);
}

}

/// The base of what a button does. It sits beside the `Button`.
class ButtonClickHandler : public Engine::Component {
public:
    bool center_pivot = true;

    virtual void OnButtonClick() = 0;

    void Describe(Engine::Fields& field) override { field("center_pivot", center_pivot); }

protected:
    void OnCreate() override;

    Ref<Engine::Button> button;
    Ref<Engine::RectTransform> rectTransform;
};

/// The base of what a toggle does. It sits beside the `Toggle`.
class ToggleButton : public Engine::Component {
public:
    bool center_pivot = true;

    /// The toggle's listeners hear of it, if it is a change.
    void SetToggle(bool param) { toggle->SetOn(param); }
    virtual void OnValueChanged(bool val) = 0;

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;

    Ref<Engine::Toggle> toggle;
    Ref<Engine::RectTransform> rectTransform;
};

}
