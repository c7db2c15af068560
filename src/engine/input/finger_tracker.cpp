/*
 * Applies queued finger events so that a touch shows one phase per frame. A new frame first drops
 * the touches that were over, resets the others to stationary, or cancelled after an interrupt,
 * and then works through the queue. An event that would overwrite a phase before it has been seen
 * goes back into the queue. Rest times are updated last, from the final positions.
 */
#include "engine/input/finger_tracker.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"

#include <set>
#include <utility>

namespace Engine {

namespace {

/// How far a resting hand may tremble, as a part of the screen's height.
constexpr float tremble = 0.02f;

void NoteRest(FingerTracker::Finger& finger) {
    finger.touch.stillFor += Time::realDelta();
    // Measured from the resting place and not from the last frame, so slow drift adds up. On a
    // screen 1000 high, 20 pixels still count as rest.
    if (glm::distance(finger.touch.position, finger.restingPlace) <= tremble * static_cast<float>(Screen::height()))
        return;
    finger.restingPlace = finger.touch.position;
    finger.touch.stillFor = 0;
    finger.touch.hasDragged = true;
}

}

void FingerTracker::Interrupt() {
    queue.clear();
    interrupted = true;
}

void FingerTracker::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.touch.isOver(); });
    const TouchPhase unlessMoved = std::exchange(interrupted, false) ? TouchPhase::Cancelled : TouchPhase::Stationary;
    for (Finger& finger : fingers_) {
        finger.touch.phase = unlessMoved;
        finger.touch.delta = Vec2(0);
        finger.touch.age += Time::realDelta();
    }

    std::set<int> waiting; // A finger's events keep their order: behind one that waits, all wait.
    // The queue is emptied before the loop, because events that wait are pushed back into it
    // meanwhile.
    for (const FingerEvent& event : std::exchange(queue, {})) {
        if (!waiting.contains(event.finger) && Apply(event)) continue;
        waiting.insert(event.finger);
        queue.push_back(event);
    }
    for (Finger& finger : fingers_) NoteRest(finger);
}

FingerTracker::Finger* FingerTracker::Find(int number) {
    const auto found = std::ranges::find(fingers_, number, [](const Finger& finger) { return finger.touch.finger; });
    return found == fingers_.end() ? nullptr : &*found;
}

bool FingerTracker::Apply(const FingerEvent& event) {
    Finger* finger = Find(event.finger);
    if (!finger) {
        if (event.phase != FingerEvent::Phase::Down) return true;
        const auto isLifting = [](const Finger& each) { return each.touch.isOver(); };
        // Without multi-touch, a press waits if the other finger is already lifting. Otherwise it
        // is dropped, and so are that finger's later events, as they find no touch.
        if (multiTouch || fingers_.empty())
            Land(event);
        else if (std::ranges::all_of(fingers_, isLifting))
            return false;
        return true;
    }

    Touch& touch = finger->touch;
    // A tap pressed and released between two frames thus begins in one frame and ends in the next.
    if (touch.began() || touch.isOver()) return false;
    if (event.phase == FingerEvent::Phase::Down) { // Its release was lost.
        // The new press stays queued until the cancelled touch has been seen and removed.
        touch.phase = TouchPhase::Cancelled;
        return false;
    }
    if (event.phase == FingerEvent::Phase::Up) {
        // What is dragged has to reach the place before it is dropped there.
        if (touch.phase == TouchPhase::Moved) return false;
        touch.phase = TouchPhase::Ended;
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
    }
    // Several moves in a frame add up: from 0 to 3 and on to 5 gives 5.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    return true;
}

void FingerTracker::Land(const FingerEvent& event) {
    Finger& finger = fingers_.emplace_back();
    finger.touch.finger = event.finger;
    finger.touch.position = finger.touch.startPosition = finger.restingPlace = event.position;
}

}
