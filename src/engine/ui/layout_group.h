#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/widget.h"

#include <span>

namespace Engine {

/// What its node asks of the layout that it is in.
class LayoutElement final : public Widget {
public:
    /// Leaves the node where it is.
    bool ignoreLayout = false;
    /// Below 0 on an axis, that of the node's graphic or layout.
    Vec2 preferredSize{-1};
    /// Its share of the room that is left over; below 0, as the layout has it.
    Vec2 flexibility{-1};

    void Describe(Fields& field) override;
};

/// Places the rectangles of its node's active children, after every frame. It touches them only when the result
/// changes, so a child that the game moves stays moved until then.
class LayoutGroup : public Widget {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;

        void Describe(Fields& field);
    };

    Padding padding;
    Align childAlignment = Align::UpperLeft;
    /// Whether its own rectangle takes the size that the children need, as the content of a scroll view should.
    bool fitWidth = false;
    bool fitHeight = false;

    /// What the children need, with the padding.
    Vec2 preferredSize() const { return Measure(items()) + paddingSize(); }

    /// Lays out the node and all below it now, for code that cannot wait for the end of the frame.
    static void ArrangeWithin(const Node& node);
    static void ArrangeAll();

    void Describe(Fields& field) override;

protected:
    using Items = std::span<RectTransform* const>;

    virtual Vec2 Measure(Items items) const = 0;
    /// A box for each item, measured from the upper left corner of the room with y growing downwards.
    virtual std::vector<Rect> Place(Items items, Vec2 room) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        Ref<RectTransform> item;
        Vec2 position;
        Vec2 size;

        bool operator==(const Slot&) const = default;
    };

    static void ArrangeUntilSettled(std::span<LayoutGroup* const> groups);

    std::vector<RectTransform*> items() const;
    Vec2 paddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// Answers whether anything changed.
    bool Arrange();

    std::vector<Slot> slots;
};

}
