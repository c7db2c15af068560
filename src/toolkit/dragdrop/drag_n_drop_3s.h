#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/press_handler.h"
#include "engine/scene/scene_event.h"
#include "toolkit/common/specific_area_square.h"
#include "toolkit/common/utils.h"

namespace Orbek {

/// Marks a component as a place to drop things on.
class IDragNDrop3STarget {
public:
    virtual ~IDragNDrop3STarget() = default;
};

/// One switch for all the draggable things that ask to obey it. It outlives scenes.
class DragNDrop3SManager {
public:
    static inline bool IsActive = true;

    static void ActiveDragNDrop() { IsActive = true; }
    static void InactiveDragNDrop() { IsActive = false; }
};

/// Something that a finger on this node's collider drags. Let go near a target, it glides onto it; otherwise it
/// glides home. A subclass that overrides a hook or `Describe` calls these too.
class DragNDrop3S : public Engine::Component, public Engine::PressHandler {
public:
    using Target = Ref<Engine::Component>;

    enum class Axis { X, Y };
    enum class SliderDirection { None, Horizontal, Vertical };

    /// The share of the way to the finger that it covers in a frame.
    static constexpr float LerpSpeed = 0.2f;
    /// The seconds of a glide.
    static constexpr float TweenSpeed = 0.6f;

    Engine::SceneEvent<> DragSuccessComplete;
    Engine::Event<> DragStart;
    Engine::Event<Vec2> Drag;
    Engine::Event<bool> DragEnd;
    /// After a failure the target is the last that was ever within reach, if any.
    Engine::Event<bool, Target> DragEndTarget;
    Engine::Event<> ToTargetMoved;
    Engine::Event<> PositionRestored;
    /// For a subclass to raise after a successful drop.
    Engine::Event<> DragComplete;

    bool isActive = true;
    /// Otherwise the target's node is switched on for a drag, and off after it.
    bool neverTargetActive = false;
    /// Jumps to the finger instead of trailing it.
    bool moveMomentarily = false;
    /// Drops as soon as a target is within reach.
    bool autoDrop = false;
    bool continueMovingAfterDrop = false;
    /// A touch alone sends it to its target.
    bool moveToTargetByTap = false;
    bool moveToTargetByTapDivideBy2N5 = false;
    bool triggerPlayerActivity = false;
    /// A drag must start inside the area, and a drop there fails.
    bool useSpecificArea = false;
    Ref<SpecificAreaSquare> specificAreaController;

    bool IsDragging() const { return dragging; }
    bool InactiveAfterDrop() const { return _inactiveAfterDrop; }
    const Ref<Node>& MovableObject() const { return _movableObject; }
    bool MoveToTargetAfterDrop() const { return _moveToTargetAfterDrop; }
    const Ref<Engine::Camera>& Camera() const { return _camera; }
    float DistanceToSuccessDrop() const { return _distanceToSuccessDrop; }
    const Target& TargetBehaviour() const { return _targetBehaviour; }
    /// Home, in the parent's space. While it is zero it is taken anew at each drag's start.
    Vec3 DefaultPosition() const { return defaultPosition; }
    bool UseOnSlider() const { return _useOnSlider; }
    SliderDirection InOnSlider() const { return _inOnSlider; }

    void SetTargetBehaviour(const Target& target) { _targetBehaviour = _currentTargetBehaviour = target; }
    void SetDefaultPosition(Vec3 position) { defaultPosition = position; }
    void SetUseOnSlider(bool use) { _useOnSlider = use; }
    void SetInOnSlider(SliderDirection direction) { _inOnSlider = direction; }
    void SetDistanceToSuccessDrop(float distance) { _distanceToSuccessDrop = distance; }
    void SetCamera(const Ref<Engine::Camera>& camera) { _camera = camera; }
    void SetManagerUsing(bool use) { _useManager = use; }
    void SetInSpecificArea(bool use) { useSpecificArea = use; }
    void SetSpecificArea(const Ref<SpecificAreaSquare>& area) { specificAreaController = area; }
    void SetMoveToTargetAfterDrop(bool move) { _moveToTargetAfterDrop = move; }

    virtual void SetActive(bool active) { isActive = active; }
    /// With `updateDefaults`, where it is now becomes its home.
    virtual void SetTarget(const Target& target, bool clearTargets, bool updateDefaults);
    /// The first is the main one, and wins where several are within reach.
    virtual void SetTargets(std::vector<Target> targets, bool updateDefaults);
    virtual void SetTargetActive(bool active);
    virtual void SetMovableActive(bool active) { _movableObject->SetActive(active); }

    virtual void ChangeOrderLayer(bool dragged) = 0;
    virtual void ForceDragEnd(bool successful) { DragEndCore(successful); }
    virtual void RestorePosition(Action callback);
    Tween ScaleEffect(const Ref<Node>& obj, int pulses = 1) { return _scaleTweeness.Play(obj, pulses); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnPressed(const Engine::Touch& touch) override;
    void OnDragged(const Engine::Touch&) override { OnDrag(PointerInWorld()); }
    void OnReleased(const Engine::Touch&) override { OnDragEnd(); }

    virtual void OnDragStart();
    virtual void OnDrag(Vec2 point);
    virtual void OnDragEnd();
    virtual void DragEndCore(bool successful);
    virtual void MoveTransformTo(Node& movable, Vec2 point);

    /// Whether it answers the finger's moves and its lifting.
    bool FollowsFinger() const { return MayAct() && (dragging || continueMovingAfterDrop); }
    bool IsCorrectDrop();

    /// By default the main one.
    Ref<Engine::Camera> _camera;
    /// By default this node.
    Ref<Node> _movableObject;
    Target _targetBehaviour;
    std::vector<Target> _targetBehaviours;
    float _distanceToSuccessDrop = 1;
    bool _useManager = false;

    // While it is dragged
    bool _useRotation = true;
    Vec3 _dragOffset{0};
    bool _onlyByAxis = false;
    Axis _axis = Axis::X;

    // On a scrolling strip, a first move along the strip scrolls it instead
    bool _useOnSlider = false;
    SliderDirection _inOnSlider = SliderDirection::None;
    float _sliderDetectIntensity = 0.003f;

    // After a drop
    bool _inactiveAfterDrop = true;
    bool _moveToTargetAfterDrop = true;
    bool _inactiveTargetBefore = false;
    bool _deactiveMovableInsteadTarget = false;
    bool _restorePositions = true;
    bool _restoreRotation = true;
    bool _targetAlwaysActive = false;

    Target _currentTargetBehaviour;
    Target _nearTarget;
    /// This touch has been given to the strip.
    bool _startDragLock = false;

private:
    bool MayAct() const { return isActive && (!_useManager || DragNDrop3SManager::IsActive); }
    Vec2 PointerInWorld() const;
    bool YieldsToSlider(Vec2 point);
    bool IsWithinReach(const Target& target);

    void TakeDefaults();
    void TurnToTarget();
    void MoveToTarget();
    void PutAway();
    void Restore();

    bool dragging = false;
    bool _startDragOk = false;
    Vec2 _lastPoint{0};
    Vec3 defaultPosition{0};
    Vec3 _defaultRotation{0};
    ScalePulses _scaleTweeness;
};

}
