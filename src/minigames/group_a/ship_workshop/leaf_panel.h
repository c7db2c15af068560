#pragma once

#include "engine/physics/colliders.h"
#include "minigames/group_a/ship_workshop/ships.h"
#include "toolkit/clouds_roulettes/auto_scroller.h"
#include "toolkit/clouds_roulettes/scroll_view_controller.h"
#include "toolkit/dragdrop/drag_n_drop_ui.h"

namespace Orbek::MiniGame13 {

/// A leaf of paper in the panel. Its picture is what flies to a character; the leaf itself stays.
class DragableItem : public DragNDropUI {
public:
    /// A leaf's picture was let go over a character.
    static inline Engine::Event<DragableItem&, TargetObject&> ItemSelected;

    ItemColor Color() const { return _color; }
    ItemSize Size() const { return _size; }
    void Initiate(ItemSize size);

    void Describe(Engine::Fields& field) override;

protected:
    void DragEndTargetHandler(bool successful, Target target) override;
    void ToTargetMovedHandler() override;

    ItemColor _color = ItemColor::None;
    ItemSize _size = ItemSize::None;
};

class Leaf final : public DragableItem {
public:
    /// Every touch on a leaf; the strip stops scrolling by itself for a while.
    static inline Engine::Event<> AutoScrollerStop;

    ItemSize itemSize = ItemSize::Big;

    const Asset<Engine::Sprite>& ShipSprite() const { return _shipSprite; }
    const Asset<Engine::Sprite>& ShipSpriteSmall() const { return _shipSpriteSmall; }
    const Asset<Engine::Sprite>& FlagSprite() const { return _flagSprite; }
    const Asset<Engine::Sprite>& FlagSpriteSmall() const { return _flagSpriteSmall; }
    const Asset<Engine::Sprite>& BigLeafShipSprite() const { return _shipSprite; }
    const Asset<Engine::Sprite>& SmallLeafShipSprite() const { return _shipSpriteSmall; }
    const Asset<Engine::Sprite>& BigLeafFlagSprite() const { return _flagSprite; }
    const Asset<Engine::Sprite>& SmallLeafFlagSprite() const { return _flagSpriteSmall; }
    const Ref<Engine::Image>& SelfImage() const { return _selfImage; }
    const Ref<Engine::RectTransform>& ImageRectTransform() const { return _imageRectTransform; }

    /// Keeps the touch area the same on the screen whatever the leaf's scale.
    void FitTouchArea();

    void Describe(Engine::Fields& field) override;

protected:
    void OnPressed(const Engine::Touch& touch) override;

private:
    Asset<Engine::Sprite> _shipSprite;
    Asset<Engine::Sprite> _shipSpriteSmall;
    Asset<Engine::Sprite> _flagSprite;
    Asset<Engine::Sprite> _flagSpriteSmall;
    Ref<Engine::Image> _selfImage;
    Ref<Engine::RectTransform> _imageRectTransform;
    Ref<Engine::BoxCollider> _touch;
    /// Its side in the panel's units.
    float _touchSize = 180;
};

/// The strip of leaves: each template big and small, hull pictures or flag pictures, dimmed while a part is made.
class ScrollViewCustom final : public ScrollViewController, public ITrigger {
public:
    static constexpr float PanelMoveDuration = 0.8f;
    static constexpr float PanelBlockDuration = 0.4f;
    static constexpr float SmallLeafSize = 0.6f;
    static constexpr float DimmedAlpha = 0.2f;
    static constexpr float MovableDistanceToSuccessDrop = 4;

    void SetPanelVisible(bool visible);
    /// In view and at rest.
    bool IsShown() const { return !_slide.isActive() && _rect->anchoredPosition() == _defaultPosition; }
    const Ref<SpecificAreaSquare>& Area() const { return specificArea; }
    const std::vector<Ref<DragableItem>>& GetDragableItems() const { return _dragableItems; }
    const std::vector<Ref<Leaf>>& Leaves() const { return _leaves; }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void InstantiateItems() override;

private:
    void InstantiateItem(const Ref<Node>& prefab, ItemSize size);
    void SetShipSprites();
    void SetFlagSprites();

    void MissionSelectedHandler(const ShipTemplate&) { SetPanelVisible(true); }
    void ShipIsBuiltHandler() { SetPanelVisible(false); }
    void HidePanelHandler() { SetPanelVisible(false); }
    void ItemSelectedHandler(DragableItem&, TargetObject&);
    void ShipBuilderItemBuiltHandler(const ShipTemplate&, bool made, int switchTarget);
    void ChangeMovableSpriteToShipHandler() { SetShipSprites(); }
    void ChangeMovableSpriteToFlagHandler() { SetFlagSprites(); }

    std::vector<Ref<TargetObject>> _leafsTargets;
    Ref<Engine::Image> _dimmer;
    Ref<SpecificAreaSquare> specificArea;

    Ref<Engine::Camera> _camera;
    Ref<Engine::RectTransform> _rect;
    std::vector<Ref<DragableItem>> _dragableItems;
    std::vector<Ref<Leaf>> _leaves;
    Vec2 _defaultPosition{0};
    Vec2 _hidePosition{0};
    Tween _slide;
    Tween _dimming;
};

/// Rocks the strip slowly from edge to edge while nobody touches a leaf.
class ScrollerAutoMove final : public AutoScroller {
public:
    static constexpr float RestSeconds = restSeconds;

    ScrollerAutoMove() : AutoScroller(Axis::X) {}

private:
    void OnEnable() override;
    void MoveX() { Rock(); }
    void Stop() { Rest(); }
};

}
