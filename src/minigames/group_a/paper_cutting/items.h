#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_a/paper_cutting/missions.h"
#include "toolkit/clouds_roulettes/roulette_base.h"
#include "toolkit/common/ready_gate.h"
#include "toolkit/dragdrop/drag_n_drop_ui.h"

namespace Orbek::MiniGame7 {

/// What a panel item is: a leaf of paper or a figure.
class IDragableItem {
public:
    virtual ~IDragableItem() = default;
};

/// A leaf of coloured paper in the leaf panel.
class Leaf final : public Engine::Component, public IDragableItem {
public:
    static inline Engine::Event<bool> ShowTarget;
    static inline Engine::Event<> StopAutoScroller;

    ELeafColor Color() const { return _color; }

    void Describe(Engine::Fields& field) override { field("_color", _color); }

private:
    ELeafColor _color = ELeafColor::Blue;
};

/// A figure in the figure panel, with what it takes to cut it out.
class DottedFigure final : public Engine::Component, public IDragableItem {
public:
    static inline Engine::Event<bool> ShowTarget;
    static inline Engine::Event<> StopAutoScroller;

    const Asset<Engine::Sprite>& FigureSprite() const { return _figureSprite; }
    const Asset<Engine::Sprite>& DottedFigureSprite() const { return _dottedFigureSprite; }
    EFigure Figure() const { return _figure; }
    /// Their local positions are the outline's dots, in the order of cutting.
    const std::vector<Ref<Node>>& CuttingDots() const { return _cuttingDots; }
    const Asset<Engine::Sprite>& DotSprite() const { return _dotSprite; }

    void Describe(Engine::Fields& field) override;

private:
    Asset<Engine::Sprite> _figureSprite;
    Asset<Engine::Sprite> _dottedFigureSprite;
    EFigure _figure = EFigure::Triangle;
    Asset<Engine::Sprite> _dotSprite;
    std::vector<Ref<Node>> _cuttingDots;
};

/// An item of either panel, dragged onto the cutting place.
class DragableItem final : public DragNDropUI, public IRouletteItem, public ITrigger {
public:
    /// Reach of a drop, in world units.
    static constexpr float drop_distance = 5;

    static inline Engine::Event<DragableItem&> OnItemSelected;

    DragableItemType ItemType() const { return _itemType; }
    /// The `Leaf` or `DottedFigure` beside it.
    IDragableItem* Item() const { return item ? dynamic_cast<IDragableItem*>(item.get()) : nullptr; }
    Ref<Leaf> AsLeaf() const { return item.As<Leaf>(); }
    Ref<DottedFigure> AsFigure() const { return item.As<DottedFigure>(); }

    Ref<Node> GetTransform() const override { return _movableObject; }
    Ref<Engine::SpriteRenderer> GetSpriteRenderer() const override { return _movableSpriteRenderer; }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnPressed(const Engine::Touch& touch) override;
    void OnReleased(const Engine::Touch& touch) override;
    void CheckDragEnd(bool success) override;
    void ToTargetMovedHandler() override;

private:
    DragableItemType _itemType = DragableItemType::Leaf;
    Ref<Engine::Component> item;
};

/// Where items are dropped: the cutting place.
class MovableTarget final : public Engine::Component, public IDragNDrop3STarget {};

/// The item templates of the figure panel.
class FiguresData final : public PrefabsGroup {};

/// The item templates of the leaf panel.
class LeafsData final : public PrefabsGroup {};

}
