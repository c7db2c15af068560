#include "shell/menus/scroll_into_view.h"

#include "engine/ui/scroll_view.h"

void ScrollIntoView::Reveal() {
    const auto list = node().GetInParents<Engine::ScrollView>();
    const Engine::Rect view = list->rectTransform().rect();
    const float x = list->node().ToLocal(node().position()).x;
    const float shift = std::clamp(x, view.min.x + margin, view.max.x - margin) - x;

    // Even where it is in view, whatever was moving the list must not carry it off.
    list->StopMovement();
    Tween::KillAllOf(*list->content);
    if (shift != 0) Tween::AnchorMoveX(list->content, list->content->anchoredPosition().x + shift, seconds);
}

void ScrollIntoView::Describe(Engine::Fields& field) {
    field("margin", margin);
    field("seconds", seconds);
    field.Method("Reveal", this, &ScrollIntoView::Reveal);
}
