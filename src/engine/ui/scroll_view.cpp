/*
 * Moves the content either with a dragging finger or by its leftover velocity, and draws its edges
 * back to the view's. In a late update the content coasts, or its speed under the finger is
 * measured; then the scrollbars are matched to it, and a move since the last frame raises
 * `onValueChanged`. Edges are compared in the view's space through `contentBounds`, so limits,
 * normalised position and scrollbars agree. Disabling forgets `lastPosition`, so the first update
 * afterwards arranges the content anew and raises nothing.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout_group.h"

namespace Engine {

namespace {

constexpr float restingSpeed = 2;
constexpr float restingDistance = 0.05f;
constexpr float smallestHandle = 0.06f;
/// How much of a frame's speed goes into the speed at which the content is let go.
constexpr float speedSmoothing = 0.3f;

/// How far the content follows a finger that pulls it past its edge: ever less, and never out of the view.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
    // The floor of 1 keeps a view without size from dividing by zero. In a view 100 wide, a pull
    // of 100 gives 100 * (1 - 1 / 1.55), about 35.
    const Vec2 size = glm::max(viewSize, 1.f);
    return glm::sign(pull) * size * (1.f - 1.f / (1.f + 0.55f * glm::abs(pull) / size));
}

}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect bounds = contentBounds(), window = view().rect();
    const Vec2 hidden = bounds.size() - window.size();
    // With a bool vector `mix` picks per axis instead of blending, so the useless quotient of an
    // axis with nothing hidden is dropped. Content 300 high in a view of 100 hides 200; with its
    // bottom 50 below the view's, that gives 0.25.
    return glm::mix(Vec2(0), (window.min - bounds.min) / hidden, glm::greaterThan(hidden, Vec2(restingDistance)));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

void ScrollView::Describe(Fields& field) {
    field("content", content);
    field("viewport", viewport);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("movement", movement);
    field("elasticity", elasticity);
    field("inertia", inertia);
    field("decelerationRate", decelerationRate);
    field("horizontalScrollbar", horizontalScrollbar);
    field("verticalScrollbar", verticalScrollbar);
    field("autoHideScrollbars", autoHideScrollbars);
    field("onValueChanged", onValueChanged);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    // The edges mean nothing before the content has had its first layout.
    if (!lastPosition) LayoutGroup::ArrangeWithin(content->node());

    // While a finger holds the content, neither coasting nor springing back runs. Its smoothed
    // speed is what `Coast` starts from after the release.
    const float seconds = Time::realDelta();
    if (!drag)
        Coast(seconds);
    else if (inertia && lastPosition)
        velocity = Lerp(velocity, (content->anchoredPosition() - *lastPosition) * axes() / seconds, speedSmoothing);

    if (horizontalScrollbar) SyncScrollbar(0, *horizontalScrollbar);
    if (verticalScrollbar) SyncScrollbar(1, *verticalScrollbar);

    const Vec2 position = content->anchoredPosition();
    // Without an earlier position `value_or` compares the position with itself, so the first frame
    // is silent.
    if (std::exchange(lastPosition, position).value_or(position) != position) onValueChanged(normalizedPosition());
}

void ScrollView::OnDisable() {
    drag.reset();
    lastPosition.reset();
    StopMovement();
}

// A finger that lands anywhere on the list catches it, even if a button takes the press.
void ScrollView::OnPointerEnter(const PointerEvent&) {
    if (!drag) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A later finger's drag replaces the earlier one, whose moves and release then no longer match
    // `finger`.
    if (const std::optional<Vec2> point = view().ScreenToLocal(event.position); point && content)
        drag = Drag{event.finger, *point, content->anchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = view().ScreenToLocal(event.position);
    if (!drag || drag->finger != event.finger || !point || !content) return;
    // Goes first to where the finger asks, counted from the start of the drag, so that an earlier
    // stretch is not stretched again. `wayBack` then measures the overshoot there: 100 too far in
    // a view of 100 is moved back by about 65 when elastic, and by the full 100 when clamped.
    Shift((drag->contentStart + *point - drag->pointerStart - content->anchoredPosition()) * axes());
    const Vec2 back = wayBack();
    Shift(movement == Movement::Elastic ? back - Stretched(back, view().size()) : back);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->finger == event.finger) drag.reset();
}

Rect ScrollView::contentBounds() const {
    // By way of local poses, which still hold while the whole panel is scaled to nothing.
    Rect bounds = content->rect();
    // Carries the box up through each parent's space until it is in the view's. Only position and
    // scale are applied; sorting the corners keeps min below max under a negative scale.
    for (Ref<Node> each = content->node(); each && each.get() != &view().node(); each = each->parent()) {
        const Vec2 position = each->localPosition(), scale = each->localScale();
        const Vec2 a = position + bounds.min * scale, b = position + bounds.max * scale;
        bounds = {glm::min(a, b), glm::max(a, b)};
    }
    // The pivot decides on which side the missing size is added. Content 60 high in a view of 100
    // with its pivot at the top gets all 40 below, and so rests at the view's top.
    const Vec2 lacking = glm::max(view().size() - bounds.size(), 0.f);
    return Rect::At(bounds.min - lacking * content->pivot(), bounds.size() + lacking);
}

Vec2 ScrollView::wayBack() const {
    if (movement == Movement::Unrestricted) return Vec2(0);
    const Rect bounds = contentBounds(), window = view().rect();
    // The bounds are at least as large as the view, so on each axis at most one of the two terms
    // differs from 0.
    const Vec2 way = (glm::min(window.min - bounds.min, 0.f) + glm::max(window.max - bounds.max, 0.f)) * axes();
    return glm::mix(way, Vec2(0), glm::lessThan(glm::abs(way), Vec2(restingDistance)));
}

void ScrollView::Shift(Vec2 offset) {
    if (offset != Vec2(0)) content->SetAnchoredPosition(content->anchoredPosition() + offset);
}

void ScrollView::ScrollTo(int axis, float position) {
    if (!content) return;
    LayoutGroup::ArrangeWithin(content->node());
    const Rect bounds = contentBounds(), window = view().rect();
    Vec2 offset(0);
    // This is `normalizedPosition` solved for the move. If 200 is hidden and the lower edges meet,
    // position 0.25 shifts the content by -50.
    offset[axis] = (window.min - bounds.min - position * (bounds.size() - window.size()))[axis];
    Shift(offset);
    velocity[axis] = 0;
}

void ScrollView::Coast(float seconds) {
    // A power of the elapsed time makes the slowdown independent of the frame rate: two half
    // seconds at 0.135 leave as much speed as one whole.
    velocity *= inertia ? std::pow(decelerationRate, seconds) : 0;
    if (glm::length(velocity) < restingSpeed) StopMovement();
    Shift(velocity * axes() * seconds);

    const Vec2 back = wayBack();
    // The share of the way back covered in this frame. An elasticity of 0.1 at 60 frames a second
    // gives about 0.15; without a spring it is 1, the whole way at once.
    const float pull = movement == Movement::Elastic && elasticity > 0 ? 1 - std::exp(-seconds / elasticity) : 1;
    Shift(back * pull);
    // An axis within its edges keeps its speed. One past them loses it quickly, or entirely where
    // `pull` is 1.
    velocity = glm::mix(velocity * (1 - pull) * (1 - pull), velocity, glm::equal(back, Vec2(0)));
}

void ScrollView::SyncScrollbar(int axis, Scrollbar& scrollbar) {
    std::optional<float>& shown = shownOnScrollbar[axis];
    // Must come before the new value is written below, or a move of the scrollbar would be
    // overwritten unseen.
    if (shown && *shown != scrollbar.value()) ScrollTo(axis, scrollbar.value());

    const float whole = contentBounds().size()[axis], seen = view().size()[axis];
    scrollbar.size = whole > 0 ? std::clamp(seen / whole, smallestHandle, 1.f) : 1;
    scrollbar.SetValueWithoutNotify(normalizedPosition()[axis]);
    // Read back rather than taken from the content, because the scrollbar clamps to 0 and 1.
    // Stretched content lies outside that range, and would otherwise look like a moved scrollbar
    // in the next frame.
    shown = scrollbar.value();
    if (autoHideScrollbars) scrollbar.node().SetActive(whole > seen + restingDistance);
}

}
