#include "toolkit/dragdrop/drag_n_drop_ui.h"

namespace Orbek {

void DragNDropUI::OnCreate() {
    DragNDrop3SSimple::OnCreate();
    if (!_baseImage) _baseImage = _movableObject->Get<Engine::Image>();
    if (!_baseImage) _baseImage = node().Get<Engine::Image>();
    _movableObjectRect = _movableObject->Get<Engine::RectTransform>();
    if (_baseImage) InitMovableSprite();
}

void DragNDropUI::OnEnable() {
    DragNDrop3SSimple::OnEnable();
    Listen(DragStart, [this] { SetDragShown(true); });
    Listen(DragEnd, [this] { SetDragShown(false); });
}

void DragNDropUI::InitMovableSprite() {
    SetMovableSprite(_baseImage->sprite);
    _movableSpriteRenderer->color = _baseImage->color;
    _movableSpriteRenderer->color.a = 0;
}

void DragNDropUI::OnDrag(Vec2 point) {
    DragNDrop3SSimple::OnDrag(point);
    if (FollowsFinger() && !_startDragLock) SetScrolling(false);
}

void DragNDropUI::SetDragShown(bool shown) {
    FadeMovable(shown);
    SetScrolling(true);
}

void DragNDropUI::SetScrolling(bool on) {
    if (_scrollRect) _scrollRect->SetEnabled(on);
}

void DragNDropUI::FadeMovable(bool visible) {
    Tween::Fade(_movableSpriteRenderer, visible ? 1 : 0, fade_duration);
}

void DragNDropUI::RestorePosition(Action callback) {
    DragNDrop3SSimple::RestorePosition(std::move(callback));
    Tween::LocalMove(_movableObject, Vec3(0), TweenSpeed);
}

void DragNDropUI::Describe(Engine::Fields& field) {
    DragNDrop3SSimple::Describe(field);
    field("_scrollRect", _scrollRect);
    field("_baseImage", _baseImage);
}

}
