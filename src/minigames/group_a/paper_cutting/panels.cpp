#include "minigames/group_a/paper_cutting/panels.h"

namespace Orbek::MiniGame7 {

void ScrollerAutoMove::Describe(Engine::Fields& field) {
    field("_scroller", _scroller);
    field("_edgeOne", _edgeOne);
    field("_edgeTwo", _edgeTwo);
    field("_movingSpeed", _movingSpeed);
}

void ScrollerAutoMove::OnEnable() {
    Listen(Leaf::StopAutoScroller, &ScrollerAutoMove::StopMoving);
    Listen(DottedFigure::StopAutoScroller, &ScrollerAutoMove::StopMoving);
}

void ScrollerAutoMove::OnStart() {
    WaitThenMove();
}

void ScrollerAutoMove::WaitThenMove() {
    _movingTween = Tween::DelayedCall(idle_delay, Clock::Real, this, &ScrollerAutoMove::MoveY);
}

void ScrollerAutoMove::MoveY() {
    _movingTween =
        Tween::MoveY(_scroller, _edgeTwo->position().y, _movingSpeed).SetEase(Ease::Linear).OnComplete(this, [this] {
            _movingTween = Tween::MoveY(_scroller, _edgeOne->position().y, _movingSpeed)
                               .SetEase(Ease::Linear)
                               .OnComplete(this, &ScrollerAutoMove::MoveY);
        });
}

void ScrollerAutoMove::StopMoving() {
    _movingTween.Kill();
    WaitThenMove();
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
    _autoScroller->SetEnabled(visible);
}

}
