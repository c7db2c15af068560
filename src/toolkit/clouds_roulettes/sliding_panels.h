#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Orbek {

/// Where a panel goes to hide. `None` is where it stands, and `Center` is its parent's origin or its anchors.
enum class Direction { None, Up, Down, Left, Right, Center };

/// A panel's two places. They are anchored positions if it has a rectangle, and local ones otherwise.
class PanelTrack {
public:
    PanelTrack() = default;
    /// Shown where it is now; hidden at a distance of its rectangle's size, if any, and the margin.
    PanelTrack(Node& panel, Direction hideDirection, Vec2 margin);

    void JumpToHidden() const;
    Tween Slide(bool show, float seconds) const;

private:
    Engine::Property<Vec3> position() const;

    Ref<Node> _panel;
    Ref<Engine::RectTransform> _rectPanel;
    Vec3 _defLocalPosition{0};
    Vec3 _defLocalPositionHide{0};
};

/// A panel that grows out of nothing, perhaps from one side. It starts hidden.
class PanelVisibilityController final : public Engine::Component {
public:
    static constexpr float PanelDurationX = 0.6f;
    static constexpr float PanelZeroScale = 0.001f;

    Tween ShowPanel(Action callback = {});
    /// One that is hidden already never calls back.
    void HidePanel(Action callback = {});

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    Tween Change(bool show);
    void SetRenderersEnabled(bool on);

    Direction _hideDirection = Direction::None;
    /// How far a panel without a rectangle slides.
    Vec2 _size{0};
    std::vector<Ref<Engine::SpriteRenderer>> _cloudRenderers;

    PanelTrack track;
    Vec3 _defLocalScale{1};
    bool shown = false;
};

namespace Panels {

/// A panel that slides in with a bounce. One without a rectangle starts hidden.
class PanelVisibleJump final : public Engine::Component {
public:
    Direction hideDirection = Direction::None;
    bool quickHideOnStart = false;
    /// How far it goes beyond its own rectangle's size.
    Vec2 size{0};
    float showDuration = 0.8f;
    float hideDuration = 0.5f;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    bool useCustomCurve = false;
    /// In place of both eases: keys over a time of 1, written as in an animator.
    Engine::Data customCurve;
    /// Goes in and out by itself, to tune it by.
    bool testMode = false;

    Tween Show(Action callback = {});
    /// With `quick` it is there, and has called back, on return; the tween is then empty.
    Tween Hide(Action callback = {}, bool quick = false);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnStart() override;
    Engine::Easing EasingOr(Ease usual) const;
    Routine Demonstrate();

    PanelTrack track;
};

}

}
