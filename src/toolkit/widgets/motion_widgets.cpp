/*
 * Moves nodes over time: a list that steps through its items in a routine, a node that trembles
 * and a node that turns. The scroller counts its items once, when created, and each enabling
 * starts a routine that relies on that count.
 */
#include "toolkit/widgets/motion_widgets.h"

namespace UI {

namespace {

constexpr int fewestItems = 2;
constexpr float degreesPerSecond = 100;

}

void AutoScroll::OnCreate() {
    scrollRect = node().Get<Engine::ScrollView>();
    Node& content = scrollRect->content->node();
    itemAmount = content.childCount();
    if (itemAmount < fewestItems) return Log::Error("{}: {} items are too few to scroll", node().path(), itemAmount);

    scrollRect->SetHorizontalNormalizedPosition(0);
    const int copies = !oneWay ? 0 : showMultiple ? itemAmount : 1;
    for (int i = 0; i < copies; ++i) content.child(i).Instantiate(content);
}

void AutoScroll::OnEnable() {
    if (resetOnEnable) currentItem = 0;
    // `Advance` divides by `itemAmount - 1`, which is 0 for a single item, so a short list starts
    // no routine.
    if (itemAmount >= fewestItems) StartRoutine(Advance());
}

Routine AutoScroll::Advance() {
    const auto get = [view = scrollRect] { return view->horizontalNormalizedPosition(); };
    const auto set = [view = scrollRect](float position) { view->SetHorizontalNormalizedPosition(position); };
    while (true) {
        // Four items give the targets 0, 1/3, 2/3 and 1, then 0 again. The tween is not awaited,
        // so `interval` runs from the start of a move.
        Tween::To<float>(*scrollRect, {get, set}, float(currentItem) / float(itemAmount - 1), animationDuration);
        onScroll(currentItem);
        currentItem = (currentItem + 1) % itemAmount;
        co_await RealSeconds(interval);
    }
}

void AutoScroll::Describe(Engine::Fields& field) {
    field("onScroll", onScroll);
    field("interval", interval);
    field("animationDuration", animationDuration);
    field("oneWay", oneWay);
    field("showMultiple", showMultiple);
    field("resetOnEnable", resetOnEnable);
}

void Shake::OnUpdate() {
    // The offset is added to the stored place and not to the current one, or the node would drift
    // away.
    node().SetLocalPosition(Vec3(*startingPosition + Random::InsideUnitCircle() * shakeAmount, 0));
}

void Shake::OnDisable() {
    // There is no stored place if the node is disabled before its start.
    if (startingPosition) node().SetLocalPosition(Vec3(*startingPosition, 0));
}

void Rotate::OnUpdate() {
    angle.y += Time::delta() * degreesPerSecond;
    node().SetRotation(angle);
}

}
