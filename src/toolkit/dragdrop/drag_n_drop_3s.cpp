/*
 * Drives one draggable object from touch to drop. A press either starts a drag or, in tap mode,
 * ends it at once as a success; moves pull the object along, and lifting the finger looks for a
 * target in reach and hands the answer to `DragEndCore`. That method starts the glide to the
 * target or home and raises the events. `_targetBehaviour` is the main target, and
 * `_currentTargetBehaviour` the one that the drag and drop act on, so a main target must be set
 * before the first touch.
 */
#include "toolkit/dragdrop/drag_n_drop_3s.h"

#include "audio/audio_controller.h"
#include "engine/input/input.h"
#include "toolkit/common/player_activity.h"

namespace Orbek {

void DragNDrop3S::OnCreate() {
    if (!_movableObject) _movableObject = node();
    if (!_camera) _camera = Engine::Camera::main();
    if (moveToTargetByTapDivideBy2N5) moveToTargetByTap = true;
    if (!_targetBehaviour && !_targetBehaviours.empty()) _targetBehaviour = _targetBehaviours.front();
    _currentTargetBehaviour = _targetBehaviour;
}

// The finger

void DragNDrop3S::OnPressed(const Engine::Touch&) {
    AudioController::PlaySound("click");
    OnDragStart();
}

void DragNDrop3S::OnDragStart() {
    if (!MayAct()) return;
    _startDragOk = _startDragLock = false;
    _lastPoint = PointerInWorld();
    if (useSpecificArea && !specificAreaController->IsPointIn(_lastPoint)) return;
    if (triggerPlayerActivity) PlayerActivity::OnPlayerActiveLimit();

    if (moveToTargetByTap) {
        dragging = _useRotation = _restorePositions = _restoreRotation = false;
        // No reach test is made here: the drop counts as successful wherever the target is.
        ForceDragEnd(true);
        ChangeOrderLayer(true);
        return;
    }

    dragging = true;
    if (defaultPosition == Vec3(0)) TakeDefaults();
    DragStart();
    SetTargetActive(true);
    if (_useRotation) TurnToTarget();
}

void DragNDrop3S::OnDrag(Vec2 point) {
    if (!FollowsFinger()) return;
    if (triggerPlayerActivity) PlayerActivity::OnPlayerActive();

    // Checked before the move, so the step that turns out to be a scroll does not shift the
    // object.
    if (YieldsToSlider(point)) {
        dragging = false;
        ForceDragEnd(false);
        return;
    }
    MoveTransformTo(*_movableObject, point);
    Drag(point);
    // Ends the drag as lifting the finger would; `OnDragEnd` tests the reach again and clears
    // `dragging`.
    if (autoDrop && IsCorrectDrop()) OnDragEnd();
}

void DragNDrop3S::OnDragEnd() {
    if (!FollowsFinger()) return;
    if (triggerPlayerActivity) PlayerActivity::OnPlayerActive();

    const bool inArea = useSpecificArea && specificAreaController->IsPointIn(PointerInWorld());
    dragging = false;
    // Inside the area the reach test is skipped, so the drop fails and `_nearTarget` keeps its old
    // value.
    DragEndCore(!inArea && IsCorrectDrop());
}

Vec2 DragNDrop3S::PointerInWorld() const {
    return _camera->ScreenToWorld(Engine::Input::pointerPosition());
}

bool DragNDrop3S::YieldsToSlider(Vec2 point) {
    if (!_useOnSlider || _startDragOk || _startDragLock) return false;
    const Vec2 travel = glm::abs(point - _lastPoint);
    if (glm::length(travel) <= _sliderDetectIntensity) return false;

    const bool horizontal = _inOnSlider == SliderDirection::Horizontal;
    const float along = horizontal ? travel.x : travel.y;
    const float across = horizontal ? travel.y : travel.x;
    // The strip wins unless the move is clearly across it. With a horizontal strip and a threshold
    // of 0.003, a move of (0.004, 0.006) differs by 0.002 and scrolls, while (0.004, 0.010)
    // differs by 0.006 and drags.
    _startDragLock = along > _sliderDetectIntensity && across - along < _sliderDetectIntensity;
    _startDragOk = !_startDragLock;
    return _startDragLock;
}

void DragNDrop3S::MoveTransformTo(Node& movable, Vec2 point) {
    const Vec3 position = movable.position();
    Vec3 goal(point, position.z);
    if (_onlyByAxis && _axis != Axis::X) goal.x = position.x;
    if (_onlyByAxis && _axis != Axis::Y) goal.y = position.y;
    // Trailing covers a fifth of the remaining gap a call: without an offset, a finger at 10 draws
    // the object from 0 to 2, then to 3.6.
    movable.SetPosition(moveMomentarily ? goal + _dragOffset : Engine::Lerp(position + _dragOffset, goal, LerpSpeed));
}

// The drop

bool DragNDrop3S::IsCorrectDrop() {
    // The first listed target in reach wins, not the nearest, and becomes the one that the glide
    // goes to. The main target is tried last.
    for (const Target& target : _targetBehaviours) {
        if (!IsWithinReach(target)) continue;
        _currentTargetBehaviour = target;
        return true;
    }
    _currentTargetBehaviour = _targetBehaviour;
    return IsWithinReach(_targetBehaviour);
}

bool DragNDrop3S::IsWithinReach(const Target& target) {
    const Vec2 gap = target->node().position() - _movableObject->position();
    if (glm::length(gap) > _distanceToSuccessDrop) return false;
    _nearTarget = target;
    return true;
}

void DragNDrop3S::DragEndCore(bool successful) {
    if (successful) {
        // Done before the end events go out, so their listeners already find the new state; a
        // thing that was off stays off.
        SetActive(isActive && !_inactiveAfterDrop);
        // When the movable is the one to be hidden, the target must stay in view.
        if (_inactiveTargetBefore && !_deactiveMovableInsteadTarget) SetTargetActive(false);
        if (_moveToTargetAfterDrop) {
            MoveToTarget();
        } else {
            Restore();
            SetTargetActive(false);
            PutAway();
        }
    } else {
        Restore();
    }

    // These go out while a glide may still be running; `ToTargetMoved` and `PositionRestored` mark
    // its end.
    DragEnd(successful);
    DragEndTarget(successful, _nearTarget);
    if (successful) DragSuccessComplete();
}

void DragNDrop3S::TurnToTarget() {
    Tween::LocalRotate(_movableObject, _currentTargetBehaviour->node().rotation(), TweenSpeed);
}

void DragNDrop3S::MoveToTarget() {
    TurnToTarget();
    Tween::Move(_movableObject, Vec2(_currentTargetBehaviour->node().position()), TweenSpeed).OnComplete(this, [this] {
        PutAway();
        ToTargetMoved();
    });
}

/// Of the picture and its target, only one is left showing.
void DragNDrop3S::PutAway() {
    if (_deactiveMovableInsteadTarget)
        SetMovableActive(false);
    else
        SetTargetActive(false);
}

void DragNDrop3S::Restore() {
    if (_restorePositions) {
        if (_movableObject->position() != defaultPosition) RestorePosition(nullptr);
        SetTargetActive(_targetAlwaysActive);
    }
    if (_restoreRotation && _movableObject->rotation() != _defaultRotation)
        Tween::LocalRotate(_movableObject, _defaultRotation, TweenSpeed);
}

void DragNDrop3S::RestorePosition(Action callback) {
    Tween::LocalMove(_movableObject, defaultPosition, TweenSpeed).OnComplete(this, [this, callback] {
        PositionRestored();
        callback();
    });
}

// Targets and home

void DragNDrop3S::SetTarget(const Target& target, bool clearTargets, bool updateDefaults) {
    SetTargetBehaviour(target);
    // `IsCorrectDrop` tries the list before the main target, so an entry left in it can win over
    // the new target.
    if (clearTargets) _targetBehaviours.clear();
    if (updateDefaults) TakeDefaults();
}

void DragNDrop3S::SetTargets(std::vector<Target> targets, bool updateDefaults) {
    // `at` throws on an empty list before anything has changed, and the first entry is read before
    // the list is moved away.
    SetTargetBehaviour(targets.at(0));
    _targetBehaviours = std::move(targets);
    if (updateDefaults) TakeDefaults();
}

void DragNDrop3S::SetTargetActive(bool active) {
    if (!neverTargetActive) _currentTargetBehaviour->node().SetActive(active);
}

void DragNDrop3S::TakeDefaults() {
    // A panel may set up an item whose node has not been active yet.
    const Node& movable = _movableObject ? *_movableObject : node();
    defaultPosition = movable.localPosition();
    _defaultRotation = movable.localRotation();
}

// Home is not among the fields: it starts at zero and is taken at the first drag, unless code sets
// it earlier.
void DragNDrop3S::Describe(Engine::Fields& field) {
    field("DragSuccessComplete", DragSuccessComplete);
    field("isActive", isActive);
    field("_camera", _camera);
    field("neverTargetActive", neverTargetActive);
    field("_targetAlwaysActive", _targetAlwaysActive);
    field("_deactiveMovableInsteadTarget", _deactiveMovableInsteadTarget);
    field("_restorePositions", _restorePositions);
    field("_restoreRotation", _restoreRotation);
    field("_useRotation", _useRotation);
    field("_inactiveAfterDrop", _inactiveAfterDrop);
    field("_moveToTargetAfterDrop", _moveToTargetAfterDrop);
    field("_inactiveTargetBefore", _inactiveTargetBefore);
    field("_distanceToSuccessDrop", _distanceToSuccessDrop);
    field("_dragOffset", _dragOffset);
    field("_movableObject", _movableObject);
    field("_targetBehaviour", _targetBehaviour);
    field("_targetBehaviours", _targetBehaviours);
    field("_onlyByAxis", _onlyByAxis);
    field("_axis", _axis);
    field("moveMomentarily", moveMomentarily);
    field("autoDrop", autoDrop);
    field("continueMovingAfterDrop", continueMovingAfterDrop);
    field("moveToTargetByTap", moveToTargetByTap);
    field("moveToTargetByTapDivideBy2N5", moveToTargetByTapDivideBy2N5);
    field("_useManager", _useManager);
    field("triggerPlayerActivity", triggerPlayerActivity);
    field("useSpecificArea", useSpecificArea);
    field("specificAreaController", specificAreaController);
    field("_useOnSlider", _useOnSlider);
    field("_inOnSlider", _inOnSlider);
    field("_sliderDetectIntensity", _sliderDetectIntensity);
}

}
