/*
 * Follows each finger from landing to lifting and sends pointer events to the nodes it concerns.
 * `Receive` refreshes the finger's event, then passes it to `Press` on landing, to `Drag` and
 * `Hover` while it is held, and to `Release` at the end. `Press` fixes who may get the click; a
 * drag that goes to another node ends the press and takes the click away. The verdict for the
 * other routes depends only on what the canvas swallows, not on whether a receiver was found.
 */
#include "engine/ui/pointer_route.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

namespace {

// Sends a call that does nothing, just to learn whether the node has a receiver for it. Gives null
// when the climb passes the root.
template <class Receiver>
Ref<Node> Nearest(Ref<Node> node) {
    while (node && !node->Send<Receiver>([](Receiver&) {})) node = node->parent();
    return node;
}

template <class Receiver>
void Tell(const Ref<Node>& node, void (Receiver::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (node) node->Send<Receiver>([&](Receiver& receiver) { (receiver.*hook)(event); });
}

}

float PointerRoute::dragThreshold() {
    // A screen of 1080 by 1920 gives 21.6 pixels; with a shorter side below 500 the floor of 10
    // holds.
    return std::max(10.f, 0.02f * float(std::min(Screen::width(), Screen::height())));
}

bool PointerRoute::IsTouchable(const Node& node) {
    const Ref<Graphic> graphic = node.Get<Graphic>();
    if (!graphic || !graphic->takesTouches()) return false;
    const Ref<Node> start = graphic->node();
    return Nearest<PointerPressReceiver>(start) || Nearest<PointerClickReceiver>(start) ||
           Nearest<PointerDragReceiver>(start);
}

TouchRoute::Verdict PointerRoute::Receive(const Touch& touch) {
    const bool swallowed = Canvas::Swallows(touch.position);
    const Verdict verdict = swallowed ? Verdict::Swallow : Verdict::Pass;
    // Landing starts a fresh entry. A finger that lands while the route is off gets none, so it
    // stays ignored if the route comes on before it lifts.
    if (touch.began() && enabled) pointers[touch.finger] = {};
    if (!pointers.contains(touch.finger)) return verdict;

    Pointer& pointer = pointers[touch.finger];
    const Ref<Graphic> hit = Canvas::Pick(touch.position);
    pointer.event.finger = touch.finger;
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    pointer.event.pressPosition = touch.startPosition;
    pointer.event.hit = hit ? &hit->node() : nullptr;

    // A cover that comes down over a held finger takes it away from what it held.
    const bool covered = swallowed && hit && hit->swallowsTouches && pointer.event.hit != pointer.landedOn;
    if (touch.began()) {
        Press(pointer);
    } else if (touch.phase == TouchPhase::Cancelled || covered || !enabled) {
        // Must come before the erasing, since `pointer` refers into the map.
        Release(pointer, false);
        pointers.erase(touch.finger);
    } else {
        // Runs on the last frame too, so a quick swipe that crosses the threshold just as it lifts
        // is a drag and does not click what it left.
        Drag(pointer);
        Hover(pointer, pointer.event.hit);
        if (touch.isOver()) {
            Release(pointer, true);
            pointers.erase(touch.finger);
        }
    }
    return verdict;
}

void PointerRoute::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    pointer.landedOn = event.hit;
    pointer.clickable = Nearest<PointerClickReceiver>(event.hit);
    event.pressed = Nearest<PointerPressReceiver>(event.hit);
    if (event.pressed || pointer.clickable) Input::ClaimTouch();
    Hover(pointer, event.hit);
    Tell(event.pressed, &PointerPressReceiver::OnPointerDown, event);
}

void PointerRoute::Hover(Pointer& pointer, const Ref<Node>& hit) {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = hit; node; node = node->parent()) now.push_back(node);
    // The new list is stored before any event goes out. Nodes in both lists hear nothing, so
    // moving between two children does not make their parent exit and enter.
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);

    for (const Ref<Node>& node : before)
        if (std::ranges::count(now, node) == 0) Tell(node, &PointerHoverReceiver::OnPointerExit, pointer.event);
    for (const Ref<Node>& node : now)
        if (std::ranges::count(before, node) == 0) Tell(node, &PointerHoverReceiver::OnPointerEnter, pointer.event);
}

void PointerRoute::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.hasDragged) {
        if (glm::distance(event.position, event.pressPosition) < dragThreshold()) return;
        // Looked for only now, since an item may switch its list off and on again while it makes up its mind.
        event.dragged = Nearest<PointerDragReceiver>(pointer.landedOn);
        // `hasDragged` stays false here, so the search is repeated in the next frame and the press
        // goes on meanwhile.
        if (!event.dragged) return;

        pointer.hasDragged = true;
        Input::ClaimTouch();
        Tell(event.dragged, &PointerDragReceiver::OnBeginDrag, event);
        // A node that holds both press and drag keeps its press, and may still be clicked on
        // lifting.
        if (event.pressed != event.dragged) EndPress(pointer);
        if (pointer.clickable != event.dragged) pointer.clickable = nullptr;
    }
    if (event.delta != Vec2(0)) Tell(event.dragged, &PointerDragReceiver::OnDrag, event);
}

void PointerRoute::EndPress(Pointer& pointer) {
    Tell(pointer.event.pressed, &PointerPressReceiver::OnPointerUp, pointer.event);
    // Cleared so that `Release` does not send a second `OnPointerUp` after a drag has ended the
    // press.
    pointer.event.pressed = nullptr;
}

void PointerRoute::Release(Pointer& pointer, bool mayClick) {
    const PointerEvent& event = pointer.event;
    EndPress(pointer);
    // Compares receivers, not graphics: a finger that slid from a button's label to its background
    // still clicks. If both are null, `Tell` does nothing.
    if (mayClick && Nearest<PointerClickReceiver>(event.hit) == pointer.clickable)
        Tell(pointer.clickable, &PointerClickReceiver::OnPointerClick, event);
    Tell(event.dragged, &PointerDragReceiver::OnEndDrag, event);
    // An empty hit leaves no node in the new list, so whatever was hovered gets its exit.
    Hover(pointer, nullptr);
}

}
