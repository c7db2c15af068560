/*
 * Decides whether a graphic can be touched, and keeps it in the roster of graphics from when it is
 * enabled until it is disabled.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/roster.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

bool Graphic::takesTouches() const {
    return raycastTarget && isActiveAndEnabled() && CanvasGroup::BlocksRaycastsAt(node());
}

bool Graphic::TakesTouchAt(Vec2 screen) const {
    // The flags and groups are asked first, so the rectangle is tested only for a graphic that
    // takes touches.
    return takesTouches() && rectTransform().ContainsScreenPoint(screen);
}

void Graphic::Describe(Fields& field) {
    field("color", color);
    field("raycastTarget", raycastTarget);
    field("swallowsTouches", swallowsTouches);
}

void Graphic::OnEnable() {
    Roster<Graphic>::Add(*this);
}

void Graphic::OnDisable() {
    Roster<Graphic>::Remove(*this);
}

}
