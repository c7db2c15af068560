/*
 * Works out a control's state from its locks and the fingers on it, and shows it as a tint, a
 * squash or an animator trigger. The pointer handlers keep sets of finger numbers, so a control
 * stays pressed until the last finger lifts. `ShowState` runs again in each late update, which is
 * how a change of `interactable` or of a group becomes visible without a call.
 */
#include "engine/ui/selectable.h"

#include "engine/animator/animator.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

namespace {

constexpr Vec2 fullSquash{0.05f, 0.11f};
// A spring that goes in within a few frames, and comes back with a small bounce.
constexpr float stiffness = 700;
// Without any bounce this would have to be about 53, twice the root of the stiffness.
constexpr float damping = 20;
constexpr float firstDepth = 0.5f;

}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractableAt(node());
}

Selectable::State Selectable::state() const {
    // The order is the priority: a locked control shows as disabled even while fingers hold it.
    if (!IsInteractable()) return State::Disabled;
    if (!pressingFingers.empty()) return State::Pressed;
    return passingFingers.empty() ? State::Normal : State::Highlighted;
}

Vec2 Selectable::squash() const {
    // Fully pressed this is 0.95 by 0.89. The bounce takes `depth` below 0, and the scale slightly
    // above 1.
    return 1.f - fullSquash * depth;
}

void Selectable::Describe(Fields& field) {
    field("interactable", interactable);
    field("transition", transition);
    field("targetGraphic", targetGraphic);
    field("pressedColor", pressedColor);
    field("disabledColor", disabledColor);
}

void Selectable::OnAttached() {
    Widget::OnAttached();
    if (!targetGraphic) targetGraphic = node().GetInChildren<Graphic>();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnLateUpdate() {
    ShowState();
    MoveSpring();
}

void Selectable::OnDisable() {
    // Forgotten here so that the control does not come back pressed by a finger that has since
    // gone.
    pressingFingers.clear();
    passingFingers.clear();
    depth = depthSpeed = 0;
    Tint(shown = State::Normal);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    pressingFingers.insert(event.finger);
    ShowState();
    // Even a tap of a single frame must be seen.
    if (transition == Transition::Squash && shown == State::Pressed) depth = std::max(depth, firstDepth);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    pressingFingers.erase(event.finger);
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    if (!event.pressed && !event.dragged) passingFingers.insert(event.finger);
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    passingFingers.erase(event.finger);
}

void Selectable::ShowState() {
    const State now = state();
    Tint(now);
    // The tint is renewed at every call, but a trigger fires only when the state changes.
    if (std::exchange(shown, now) == now || transition != Transition::Animation) return;
    if (const Ref<Animator> animator = node().Get<Animator>())
        animator->SetTrigger(EnumName(now == State::Disabled ? State::Normal : now));
}

void Selectable::Tint(State state) {
    if (!targetGraphic) return;
    const bool tints = transition == Transition::Tint || transition == Transition::Squash;
    const Color color = state == State::Pressed ? pressedColor : state == State::Disabled ? disabledColor : Color();
    targetGraphic->tint = tints ? color : Color::white;
}

void Selectable::MoveSpring() {
    const float goal = transition == Transition::Squash && shown == State::Pressed ? 1 : 0;
    // The speed is updated before the depth that uses it. From rest, a press at 60 frames a second
    // reaches a speed of about 11.7 and a depth of 0.19 in one frame.
    depthSpeed += ((goal - depth) * stiffness - depthSpeed * damping) * Time::realDelta();
    depth += depthSpeed * Time::realDelta();
    // Distance and speed must both be small, since the spring also crosses its goal at full speed.
    if (std::abs(goal - depth) + std::abs(depthSpeed) < 0.01f) {
        depth = goal;
        depthSpeed = 0;
    }
}

}
