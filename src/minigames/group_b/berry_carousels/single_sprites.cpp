/*
 * Lets a finger drag one part of a berry sideways and raises an event when a swipe ends. A press
 * notes the pointer and the part's positions, each frame then adds the pointer's move, and the end
 * of the swipe passes those positions on with the direction.
 */
#include "minigames/group_b/berry_carousels/single_sprites.h"

#include "engine/input/input.h"

namespace Pelkor::MiniGame8 {

void SpriteController::Describe(Engine::Fields& field) {
    field("globalPosition", globalPosition);
    field("localPosition", localPosition);
    field("spriteRenderer", spriteRenderer);
    field("isCompleted", isCompleted);
}

void SpriteController::OnEnable() {
    Listen(Engine::Gestures::OnTouchStart, &SpriteController::OnTouchDown);
}

// A completed part ignores the change, so a late swipe cannot replace its picture.
void SpriteController::ChangeSprite(const Asset<Engine::Sprite>& sprite) {
    if (!isCompleted) spriteRenderer->sprite = sprite;
}

void SwipeController::Describe(Engine::Fields& field) {
    field("spriteController", spriteController);
    field("onSwipe", onSwipe);
}

void SwipeController::OnEnable() {
    Listen(Engine::Gestures::OnSwipeEnd, &SwipeController::OnSwipeEnd);
}

void SwipeController::OnPressed(const Engine::Touch&) {
    if (!onSwipe) return;
    isSwipe = true;
    startPosSwipe = Engine::Input::pointerPosition();
    // These two are static: they hold the part pressed last, whichever controller took the press.
    typeGlobal = spriteController->globalPosition;
    typeLocal = spriteController->localPosition;
}

void SwipeController::OnUpdate() {
    if (!isSwipe) return;
    const Vec2 pointer = Engine::Input::pointerPosition();
    offset = ReferencePixels(pointer.x - startPosSwipe.x) / 30;
    // The start moves along with the pointer, so `offset` is the move of one frame and not of the
    // whole drag.
    startPosSwipe = pointer;
    Vec3 local = node().localPosition();
    local.x = std::clamp(local.x + offset, -reach, reach);
    node().SetLocalPosition(local);
}

void SwipeController::OnSwipeEnd(const Engine::Gesture& gesture) {
    OnNextSprite(typeGlobal, typeLocal, gesture.swipe() == Engine::Gesture::Swipe::Right);
}

float SwipeController::CheckScale() const {
    // Full size up to 0.6 from its place, 0.7 at 1.5 and 0.2 at the full reach of 3.
    return std::min(1.f, 1 - glm::length(node().localPosition()) / reach + 0.2f);
}

}
