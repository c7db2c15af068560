#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

/// A control whose handle a finger moves along a track: the rectangle of the handle's parent.
class TrackControl : public Selectable, public PointerDragReceiver {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> handleRect;
    /// Raised whenever the value changes, by a finger or from code, and only then.
    SceneEvent<float> onValueChanged;

    void Describe(Fields& field) override;

protected:
    TrackControl() { transition = Transition::Tint; }

    /// A finger is at this place of the track, where 0 is the start and 1 the end.
    virtual void Follow(float place, bool justLanded) = 0;
    virtual void Show() = 0;
    /// Anchors a part between two places of its parent.
    void Span(const Ref<RectTransform>& part, float from, float to) const;

    void OnAttached() override;
    void OnLateUpdate() override;

private:
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool isReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Track(event, false); }
    void Track(const PointerEvent& event, bool justLanded);
};

/// A number between two limits. With `interactable` off and no transition it is a progress bar.
class Slider final : public TrackControl {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched from the start of its parent to the value.
    Ref<RectTransform> fillRect;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return InverseLerp(minValue, maxValue, value_); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    void Describe(Fields& field) override;

private:
    void Follow(float place, bool) override { SetNormalizedValue(place); }
    void Show() override;

    float value_ = 0;
};

/// Shows and moves the position of a `ScrollView`.
class Scrollbar final : public TrackControl {
public:
    /// The share of the track that the handle takes.
    float size = 0.2f;

    /// From 0 to 1.
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Describe(Fields& field) override;

private:
    void Follow(float place, bool justLanded) override;
    void Show() override;
    float handleStart() const { return value_ * (1 - size); }

    float value_ = 0;
    float grip = 0; ///< From the start of the handle to the finger.
};

}
