/*
 * Measures and places the children of layout groups, repeating passes until one changes nothing or
 * `mostPasses` is reached. In each pass `Arrange` asks the derived class for sizes and boxes,
 * turns them into slots, and writes to the children only if the slots differ from the last ones.
 * `ArrangeAll` works on the roster that enabling and disabling keep up, while `ArrangeWithin`
 * gathers the enabled groups below one node.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/roster.h"

namespace Engine {

namespace {

/// Sizes pass down through nested layouts, and the heights of wrapped texts back up.
constexpr int mostPasses = 6;

}

void LayoutElement::Describe(Fields& field) {
    field("ignoreLayout", ignoreLayout);
    field("preferredSize", preferredSize);
    field("flexibility", flexibility);
}

void LayoutGroup::Padding::Describe(Fields& field) {
    field("left", left);
    field("right", right);
    field("top", top);
    field("bottom", bottom);
}

void LayoutGroup::ArrangeWithin(const Node& node) {
    std::vector<LayoutGroup*> groups;
    for (const Ref<LayoutGroup>& group : node.GetAllInChildren<LayoutGroup>())
        if (group->isEnabled()) groups.push_back(group.get());
    ArrangeUntilSettled(groups);
}

void LayoutGroup::ArrangeAll() {
    ArrangeUntilSettled(Roster<LayoutGroup>::all());
}

void LayoutGroup::Describe(Fields& field) {
    field("padding", padding);
    field("childAlignment", childAlignment);
    field("fitWidth", fitWidth);
    field("fitHeight", fitHeight);
}

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Add(*this);
    // With no remembered slots, the next `Arrange` writes the children again, even where the
    // result is the same as before the group was disabled.
    slots.clear();
}

void LayoutGroup::OnDisable() {
    Roster<LayoutGroup>::Remove(*this);
}

void LayoutGroup::ArrangeUntilSettled(std::span<LayoutGroup* const> groups) {
    bool changed = true;
    for (int pass = 0; changed && pass < mostPasses; ++pass) {
        changed = false;
        // `|=` does not short-circuit, so one changed group does not keep the later ones from
        // their turn in this pass.
        for (LayoutGroup* group : groups) changed |= group->Arrange();
    }
}

std::vector<RectTransform*> LayoutGroup::items() const {
    std::vector<RectTransform*> found;
    for (int i = 0; i < node().childCount(); ++i) {
        const Node& child = node().child(i);
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!child.isActive() || (element && element->ignoreLayout)) continue;
        if (RectTransform* rect = child.Get<RectTransform>().get()) found.push_back(rect);
    }
    return found;
}

bool LayoutGroup::Arrange() {
    RectTransform& own = rectTransform();
    const std::vector<RectTransform*> children = items();
    // Comes before `Place`, so that the room below is that of the fitted rectangle. An axis that
    // is not fitted keeps its size.
    if (fitWidth || fitHeight)
        own.SetSize(glm::mix(own.size(), Measure(children) + paddingSize(), glm::bvec2(fitWidth, fitHeight)));

    const std::vector<Rect> boxes = Place(children, own.size() - paddingSize());
    std::vector<Slot> wanted;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Boxes grow downwards but anchored positions upwards, so `max.y` is the lower edge. With
        // a top padding of 10 and a box from 0 to 40 it lies at -50, and a pivot of 0.5 then at
        // -30.
        const Vec2 lowerLeft(padding.left + boxes[i].min.x, -padding.top - boxes[i].max.y);
        // A size that was only rounded on its way through the box must not count as a new one.
        const Vec2 current = children[i]->size();
        const Vec2 size = glm::distance(current, boxes[i].size()) < 0.01f ? current : boxes[i].size();
        wanted.push_back({children[i], lowerLeft + size * children[i]->pivot(), size});
    }
    if (wanted == slots) return false;

    slots = std::move(wanted);
    for (const Slot& slot : slots) {
        // With both anchors in the parent's upper left corner there is no span between them, so
        // the size delta is the size itself.
        slot.item->SetAnchors({0, 1}, {0, 1});
        slot.item->SetSizeDelta(slot.size);
        slot.item->SetAnchoredPosition(slot.position);
    }
    return true;
}

}
