/*
 * Shared set-up for buttons and toggles: on creation a handler finds the control on its own node,
 * subscribes its virtual method and prepares the animator and the pivot. center_pivot is read only
 * then, so a later change has no effect.
 */
#include "framework/views/control_handlers.h"

#include "engine/animator/animator.h"

namespace Zelk {

namespace {

void PrepareControl(Engine::RectTransform& rect, bool centerPivot) {
    // A control must answer a touch while the game is paused too.
    if (const auto animator = rect.node().Get<Engine::Animator>()) animator->clock = Clock::Real;
    if (centerPivot) RectTransformUtils::CenterPivot(rect);
}

}

void RectTransformUtils::CenterPivot(Engine::RectTransform& rt) {
    constexpr Vec2 center{0.5f};
    // The anchored position tracks the pivot, so it must move as far as the pivot does. With
    // meeting anchors, pivot (0, 0), size 200 by 100 and scale 1, the shift is (100, 50).
    const Vec2 shift = MultiplyV2(center - rt.pivot(), rt.sizeDelta(), Vec2(rt.node().localScale()));
    rt.SetPivot(center);
    rt.SetAnchoredPosition(rt.anchoredPosition() + shift);
}

void ButtonClickHandler::OnCreate() {
    rectTransform = node().Get<Engine::RectTransform>();
    button = node().Get<Engine::Button>();
    button->onClick.Add(this, &ButtonClickHandler::OnButtonClick);
    PrepareControl(*rectTransform, center_pivot);
}

void ToggleButton::Describe(Engine::Fields& field) {
    field("center_pivot", center_pivot);
    field.Method("SetToggle", this, &ToggleButton::SetToggle);
}

void ToggleButton::OnCreate() {
    rectTransform = node().Get<Engine::RectTransform>();
    toggle = node().Get<Engine::Toggle>();
    toggle->onValueChanged.Add(this, &ToggleButton::OnValueChanged);
    PrepareControl(*rectTransform, center_pivot);
}

}
