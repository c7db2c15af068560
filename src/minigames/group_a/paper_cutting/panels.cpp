/*
 * Fills a panel with draggable copies of its templates and shows or hides it. The copies are kept
 * in dragableItems, from which SwipingRoulette7 later makes its pictures.
 */
#include "minigames/group_a/paper_cutting/panels.h"

namespace Orbek::MiniGame7 {

// Both kinds of item are listened to, so a press in one panel makes the scrollers of both rest.
void ScrollerAutoMove::OnEnable() {
    Listen(Leaf::StopAutoScroller, &ScrollerAutoMove::StopMoving);
    Listen(DottedFigure::StopAutoScroller, &ScrollerAutoMove::StopMoving);
}

void ScrollViewCustom::Describe(Engine::Fields& field) {
    ScrollViewController::Describe(field);
    field("_camera", _camera);
    field("_target", _target);
    field("specificArea", specificArea);
    field("_autoScroller", _autoScroller);
}

void ScrollViewCustom::OnCreate() {
    ScrollViewController::OnCreate();
    _visibilityController = node().Get<PanelVisibilityController>();
    ShowScrollView();
    Ready(*this);
}

void ScrollViewCustom::InstantiateItems() {
    for (const Ref<Node>& prefab : ItemsPrefabs()) {
        const Ref<Node> copy = prefab->Instantiate(LayoutGroup());
        Items().push_back(copy);

        // Inactive children count as well, so a template may keep its item switched off; one with
        // no item at all stops the filling with an exception.
        const Ref<DragableItem> item = copy->GetInChildren<DragableItem>(Engine::Inactive::Include);
        if (!item)
            throw std::runtime_error(
                fmt::format("ScrollViewCustom.InstantiateItems: DragableItem not found! [on {}]", copy->name));
        dragableItems.push_back(item);
        item->SetCamera(_camera);
        item->SetScrollRect(ScrollRect());
        item->SetTarget(Ref<Engine::Component>(_target), false, true);
        item->SetSpecificArea(specificArea);
        item->SetInSpecificArea(true);
        item->SetBaseImage(item->node().Get<Engine::Image>());
        item->InitMovableSprite();
    }
}

void ScrollViewCustom::SetPanelVisible(bool visible, Action callback) {
    if (visible)
        _visibilityController->ShowPanel(std::move(callback));
    else
        _visibilityController->HidePanel(std::move(callback));
    // Takes effect at once, without waiting for the panel's slide or its callback.
    _autoScroller->SetEnabled(visible);
}

}
