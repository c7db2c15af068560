#include "toolkit/dragdrop/drag_n_drop_3s_simple.h"

namespace Orbek {

void DragNDrop3SSimple::OnCreate() {
    DragNDrop3S::OnCreate();
    if (!_movableSpriteRenderer) _movableSpriteRenderer = node().Get<Engine::SpriteRenderer>();
    if (!_movableSpriteRenderer) return Log::Warning("Movable sprite renderer is null! Forgot?");

    _flipXDefault = _movableSpriteRenderer->flipX;
    _flipYDefault = _movableSpriteRenderer->flipY;
    _defaultOrderLayer = _movableSpriteRenderer->sortingOrder;
    PrepareAim();
}

void DragNDrop3SSimple::OnEnable() {
    Listen(DragEnd, &DragNDrop3SSimple::CheckDragEnd);
    Listen(DragEndTarget, &DragNDrop3SSimple::DragEndTargetHandler);
    Listen(ToTargetMoved, &DragNDrop3SSimple::ToTargetMovedHandler);
    Listen(PositionRestored, [this] { ChangeOrderLayer(false); });
}

void DragNDrop3SSimple::OnDrag(Vec2 point) {
    // A drag refused at the gate gets no end that would undo what its start does.
    if (!FollowsFinger()) return DragNDrop3S::OnDrag(point);
    inDragStep = true;
    endedInStep = false;
    DragNDrop3S::OnDrag(point);
    inDragStep = false;
    if (!endedInStep) CheckDragStartOnce();
}

void DragNDrop3SSimple::CheckDragStartOnce() {
    // A touch that the strip took has had its end already, and the next drag starts afresh.
    if (_startChecked || _startDragLock) return;
    _startChecked = true;
    CheckDragStart();
}

void DragNDrop3SSimple::CheckDragStart() {
    StartDrag();
    if (useScaleEffect) ScaleEffect(_movableObject, 1);
    Flip(flipSprite);
    ChangeOrderLayer(true);
}

void DragNDrop3SSimple::MoveTransformTo(Node& movable, Vec2 point) {
    if (showAim && _aimSpriteRenderer)
        _showAimRenderer = Tween::DelayedCall(0, Clock::Game, _aimSpriteRenderer,
                                              [aim = _aimSpriteRenderer] { aim->SetEnabled(true); });
    DragNDrop3S::MoveTransformTo(movable, point);
}

void DragNDrop3SSimple::DragEndCore(bool successful) {
    // A step that ends the drag it began, by coming near enough, starts it first: its end comes after its start.
    if (inDragStep && !std::exchange(endedInStep, true)) CheckDragStartOnce();
    HideAim();
    DragNDrop3S::DragEndCore(successful);
}

void DragNDrop3SSimple::CheckDragEnd(bool success) {
    _startChecked = false;
    EndDrag();
    if (success) OnDragComplete();
    if (!success || !keepFlipSpriteAfterDrop) Flip(false);
    if (restoreOtherSortingOrder) ChangeOrderLayer(false);
    HideAim();
}

void DragNDrop3SSimple::OnDragComplete() {
    _startChecked = false;
    DragComplete();
    if (_aimSpriteRenderer) {
        _showAimRenderer.Kill();
        _aimSpriteRenderer->SetEnabled(false);
    }
    if (_inactiveAfterDrop) DragComplete.Clear();
}

void DragNDrop3SSimple::Flip(bool flipped) {
    _movableSpriteRenderer->flipX = flipped ? flipX : _flipXDefault;
    _movableSpriteRenderer->flipY = flipped ? flipY : _flipYDefault;
}

void DragNDrop3SSimple::ChangeOrderLayer(bool dragged) {
    if (otherSortingLayer) _movableSpriteRenderer->sortingOrder = dragged ? onDragOrderLayer : _defaultOrderLayer;
}

void DragNDrop3SSimple::SetTarget(const Target& target, bool clearTargets, bool updateDefaults) {
    DragNDrop3S::SetTarget(target, clearTargets, updateDefaults);
    PrepareAim();
}

void DragNDrop3SSimple::SetTargets(std::vector<Target> targets, bool updateDefaults) {
    DragNDrop3S::SetTargets(std::move(targets), updateDefaults);
    PrepareAim();
}

void DragNDrop3SSimple::PrepareAim() {
    if (!aimSprite || !_targetBehaviour || !_movableSpriteRenderer) return;
    if (!_aimSpriteRenderer) {
        _aimSpriteRenderer = Node::Create("Drag and drop AIM")->Add<Engine::SpriteRenderer>();
        _aimSpriteRenderer->SetEnabled(false);
    }

    Engine::SpriteRenderer& aim = *_aimSpriteRenderer;
    aim.node().SetParent(_targetBehaviour->node());
    aim.node().SetLocalPosition(Vec3(0));
    aim.node().SetLocalScale(Vec3(aimSpriteSize, aimSpriteSize, 0));
    aim.sprite = aimSprite;
    aim.color = _aimColor;
    aim.sortingLayer = _movableSpriteRenderer->sortingLayer;
    aim.sortingOrder = (otherSortingLayer ? onDragOrderLayer : _movableSpriteRenderer->sortingOrder) - 1;
}

void DragNDrop3SSimple::HideAim() {
    if (!_aimSpriteRenderer) return;
    const Action hide(_aimSpriteRenderer, [aim = _aimSpriteRenderer] { aim->SetEnabled(false); });
    _showAimRenderer.OnKill(hide); // A call that is still pending would show it again.
    hide();
}

void DragNDrop3SSimple::Describe(Engine::Fields& field) {
    DragNDrop3S::Describe(field);
    field("useScaleEffect", useScaleEffect);
    field("_movableSpriteRenderer", _movableSpriteRenderer);
    field("flipSprite", flipSprite);
    field("keepFlipSpriteAfterDrop", keepFlipSpriteAfterDrop);
    field("flipX", flipX);
    field("flipY", flipY);
    field("otherSortingLayer", otherSortingLayer);
    field("restoreOtherSortingOrder", restoreOtherSortingOrder);
    field("onDragOrderLayer", onDragOrderLayer);
    field("showAim", showAim);
    field("aimSprite", aimSprite);
    field("aimSpriteSize", aimSpriteSize);
    field("_aimColor", _aimColor);
}

}
