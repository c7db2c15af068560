/*
 * Follows the input pointer and reports it to listeners as one gesture at a time, kept in
 * `current`. A beginning pointer starts it, later frames refresh it, and the end of the touch or a
 * cancel closes it.
 */
#include "engine/input/gestures.h"

#include "engine/graphics/camera.h"
#include "engine/input/collider_route.h"
#include "engine/input/input.h"

namespace Engine {

namespace {

std::optional<Gesture> current;

void End() {
    // Emptied before listeners run, so one that cancels finds nothing to end twice.
    const Gesture gesture = *std::exchange(current, std::nullopt);
    if (gesture.phase == TouchPhase::Ended && gesture.swipe() != Gesture::Swipe::None)
        Gestures::OnSwipeEnd.RaiseGuarded(gesture);
    Gestures::OnTouchEnd.RaiseGuarded(gesture);
}

}

Vec3 Gesture::WorldPoint(float distance) const {
    return Camera::main()->ScreenToWorld(Vec3(position, distance));
}

Gesture::Swipe Gesture::swipe() const {
    if (!hasDragged) return Swipe::None;
    const Vec2 way = position - startPosition;
    // A tie counts as sideways: (-30, 30) is Left.
    if (std::abs(way.x) >= std::abs(way.y)) return way.x > 0 ? Swipe::Right : Swipe::Left;
    return way.y > 0 ? Swipe::Up : Swipe::Down;
}

void Gestures::Cancel() {
    if (!current) return;
    current->phase = TouchPhase::Cancelled;
    End();
}

void Gestures::Raise() {
    const Touch pointer = Input::pointer();
    if (pointer.began()) {
        current = Gesture{pointer, ColliderRoute::PickedBy(pointer.finger)};
        OnTouchStart.RaiseGuarded(*current);
    }
    // A listener to the start may already have cancelled the gesture.
    if (!current) return;

    current = Gesture{pointer, current->picked};
    if (pointer.isOver())
        End();
    else
        OnTouchHeld.RaiseGuarded(*current);
}

}
