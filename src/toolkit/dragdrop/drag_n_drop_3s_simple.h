#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "toolkit/dragdrop/drag_n_drop_3s.h"

namespace Orbek {

/// A draggable sprite. While dragged it can flip, come to the front, and show a marker on its target.
class DragNDrop3SSimple : public DragNDrop3S {
public:
    /// Raised at the first step of a drag, and at its end whatever the result.
    Engine::Event<> StartDrag;
    Engine::Event<> EndDrag;

    bool useScaleEffect = false;

    bool flipSprite = false;
    bool keepFlipSpriteAfterDrop = false;
    bool flipX = false;
    bool flipY = false;

    bool otherSortingLayer = false;
    /// Gives the order back at the drop, and not only once it is home.
    bool restoreOtherSortingOrder = false;
    int onDragOrderLayer = 0;

    bool showAim = false;
    Asset<Engine::Sprite> aimSprite;
    float aimSpriteSize = 15;

    const Ref<Engine::SpriteRenderer>& MovableSpriteRenderer() const { return _movableSpriteRenderer; }
    void SetMovableSprite(Asset<Engine::Sprite> sprite) { _movableSpriteRenderer->sprite = std::move(sprite); }

    void ChangeOrderLayer(bool dragged) override;
    void SetTarget(const Target& target, bool clearTargets, bool updateDefaults) override;
    void SetTargets(std::vector<Target> targets, bool updateDefaults) override;

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    void OnDrag(Vec2 point) override;
    void MoveTransformTo(Node& movable, Vec2 point) override;
    void DragEndCore(bool successful) override;

    virtual void DragEndTargetHandler(bool /*success*/, Target) {}
    virtual void OnDragComplete();
    virtual void CheckDragStart();
    virtual void CheckDragEnd(bool success);
    virtual void ToTargetMovedHandler() { Flip(keepFlipSpriteAfterDrop); }

    /// By default the one on this node.
    Ref<Engine::SpriteRenderer> _movableSpriteRenderer;

private:
    void CheckDragStartOnce();
    void Flip(bool flipped);
    void PrepareAim();
    void HideAim();

    /// The last pending call that shows an aim, whoever's it is.
    static inline Tween _showAimRenderer;

    Ref<Engine::SpriteRenderer> _aimSpriteRenderer;
    Color _aimColor{0.9f, 0.9f, 0.9f, 0.6f};
    bool _flipXDefault = false;
    bool _flipYDefault = false;
    int _defaultOrderLayer = 0;
    bool _startChecked = false;
    /// Within a step of a drag that passed the gate, and whether that step ended it.
    bool inDragStep = false;
    bool endedInStep = false;
};

}
