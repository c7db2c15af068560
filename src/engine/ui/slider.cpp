/*
 * Turns a finger's place on a track into a value, and a value into the anchors of the handle and
 * fill. `Track` works out the share of the track and passes it to `Follow`, through which each
 * control sets its own value. The setters limit the value and show it at once; the late update
 * shows it again, so limits, size or direction changed directly are picked up too.
 */
#include "engine/ui/slider.h"

namespace Engine {

void TrackControl::Describe(Fields& field) {
    Selectable::Describe(field);
    field("direction", direction);
    field("handleRect", handleRect);
    field("onValueChanged", onValueChanged);
}

void TrackControl::Span(const Ref<RectTransform>& part, float from, float to) const {
    if (!part) return;
    Vec2 min(0), max(1);
    // A reversed direction mirrors the span: 0 to 0.3 becomes 0.7 to 1. Across the track the part
    // fills its parent.
    min[axis()] = isReversed() ? 1 - to : from;
    max[axis()] = isReversed() ? 1 - from : to;
    // A part that was never given a size just fills its span.
    if (!part->hasOwnSize()) part->SetSizeDelta(Vec2(0));
    part->SetAnchors(min, max);
}

void TrackControl::OnAttached() {
    // Has to precede the base call, which fills an empty `targetGraphic` with the first graphic it
    // finds.
    if (!targetGraphic && handleRect) targetGraphic = handleRect->node().Get<Graphic>();
    Selectable::OnAttached();
}

void TrackControl::OnLateUpdate() {
    Selectable::OnLateUpdate();
    Show();
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Track(event, true);
}

void TrackControl::Track(const PointerEvent& event, bool justLanded) {
    const RectTransform& track = handleRect ? *handleRect->node().parent()->Get<RectTransform>() : rectTransform();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position);
    const Rect rect = track.rect();
    if (!IsInteractable() || !point || rect.size()[axis()] <= 0) return;
    const float place = (*point - rect.min)[axis()] / rect.size()[axis()];
    Follow(isReversed() ? 1 - place : place, justLanded);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the limited values, so pushing on past an end raises nothing.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Limits come after rounding and therefore win: with a maximum of 2.5, 2.7 rounds to 3 and
    // ends as 2.5.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    Show();
}

void Slider::Describe(Fields& field) {
    TrackControl::Describe(field);
    field("minValue", minValue);
    field("maxValue", maxValue);
    field("wholeNumbers", wholeNumbers);
    field("value", value_);
    field("fillRect", fillRect);
    field.Method("SetValue", this, &Slider::SetValue);
}

void Slider::Show() {
    Span(fillRect, 0, normalizedValue());
    Span(handleRect, normalizedValue(), normalizedValue());
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    Show();
}

void Scrollbar::Describe(Fields& field) {
    TrackControl::Describe(field);
    field("size", size);
    field("value", value_);
}

void Scrollbar::Follow(float place, bool justLanded) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (size >= 1) return;
    if (justLanded) {
        // A finger on the handle keeps its offset; elsewhere the handle centres on it. With size
        // 0.2 and value 0.5 the handle starts at 0.4, so landing at 0.45 gives a grip of 0.05 and
        // (0.45 - 0.05) / 0.8 = 0.5: no jump.
        grip = place - handleStart();
        if (grip < 0 || grip > size) grip = size / 2;
    }
    SetValue((place - grip) / (1 - size));
}

void Scrollbar::Show() {
    Span(handleRect, handleStart(), handleStart() + size);
}

}
