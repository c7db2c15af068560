/*
 * A touch on the tile sends its position through OnClick and makes it swell and shrink back once.
 * The focus flag lets one press send a single click, and is cleared when the touch ends on the
 * tile.
 */
#include "minigames/group_a/labyrinth/plane_script.h"

void PlaneScript::OnEnable() {
    Listen(Engine::Gestures::OnTouchStart, &PlaneScript::OnTouchStart);
    Listen(Engine::Gestures::OnTouchEnd, &PlaneScript::OnTouchUp);
}

void PlaneScript::OnTouchStart(const Engine::Gesture& gesture) {
    if (!gesture.Picked(node()) || focus) return;
    focus = true;
    OnClick(c_transform->position());
    Tween::Scale(c_transform, 1.15f, 0.15f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

void PlaneScript::OnTouchUp(const Engine::Gesture& gesture) {
    if (gesture.Picked(node()) && focus) focus = false;
}
