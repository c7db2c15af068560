#pragma once

#include "engine/graphics/camera.h"
#include "minigames/group_a/paper_cutting/items.h"
#include "toolkit/clouds_roulettes/auto_scroller.h"
#include "toolkit/clouds_roulettes/scroll_view_controller.h"
#include "toolkit/clouds_roulettes/sliding_panels.h"
#include "toolkit/common/specific_area_square.h"

namespace Orbek::MiniGame7 {

/// Slides a panel's items up and down, to and fro, while nobody touches them.
class ScrollerAutoMove final : public AutoScroller {
public:
    /// Seconds of real time after the start, and after each press on an item.
    static constexpr float idle_delay = restSeconds;

    ScrollerAutoMove() : AutoScroller(Axis::Y) {}

    void MoveY() { Rock(); }
    void StopMoving() { Rest(); }

private:
    void OnEnable() override;
};

/// A column of leaves or figures, each ready to be dragged onto the cutting place.
class ScrollViewCustom final : public ScrollViewController, public ITrigger {
public:
    const std::vector<Ref<DragableItem>>& DragableItems() const { return dragableItems; }

    void SetPanelVisible(bool visible, Action callback = {});

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void InstantiateItems() override;

private:
    Ref<Engine::Camera> _camera;
    Ref<MovableTarget> _target;
    Ref<SpecificAreaSquare> specificArea;
    Ref<PanelVisibilityController> _visibilityController;
    Ref<ScrollerAutoMove> _autoScroller;
    std::vector<Ref<DragableItem>> dragableItems;
};

}
