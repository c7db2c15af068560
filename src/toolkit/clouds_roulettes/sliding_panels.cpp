/*
 * Moves panels between a shown and a hidden place. PanelTrack records both places once, when it is
 * built, and makes the tweens between them; each component builds its track in OnCreate, before
 * anything has moved the panel. PanelVisibilityController adds scaling and switches renderers,
 * while PanelVisibleJump adds easing and an instant hide.
 */
#include "toolkit/clouds_roulettes/sliding_panels.h"

#include "engine/keyframes/key_curve.h"

namespace Orbek {

namespace {

Vec3 HiddenPosition(Vec3 shown, Direction direction, Vec2 distance) {
    switch (direction) {
    case Direction::None: return shown;
    case Direction::Up: return shown + Vec3(0, distance.y, 0);
    case Direction::Down: return shown - Vec3(0, distance.y, 0);
    case Direction::Left: return shown - Vec3(distance.x, 0, 0);
    case Direction::Right: return shown + Vec3(distance.x, 0, 0);
    default: return Vec3(0);
    }
}

bool HasRectangle(const Node& node) {
    return bool(node.Get<Engine::RectTransform>());
}

}

PanelTrack::PanelTrack(Node& panel, Direction hideDirection, Vec2 margin)
    : _panel(panel), _rectPanel(panel.Get<Engine::RectTransform>()) {
    // The current place becomes the shown one, so a track built in mid-slide would take the wrong
    // place for home.
    _defLocalPosition = position().get();
    // Measured only here: a panel 200 wide with a margin of 20 hides 220 to the left, even if it
    // is resized later.
    const Vec2 distance = margin + (_rectPanel ? _rectPanel->size() : Vec2(0));
    _defLocalPositionHide = HiddenPosition(_defLocalPosition, hideDirection, distance);
}

Engine::Property<Vec3> PanelTrack::position() const {
    // The accessors capture the reference and not this track, so a running tween does not depend
    // on the track's own lifetime.
    if (const auto rect = _rectPanel)
        return {[=] { return Vec3(rect->anchoredPosition(), 0); }, [=](Vec3 to) { rect->SetAnchoredPosition(to); }};
    const Ref<Node> panel = _panel;
    return {[=] { return panel->localPosition(); }, [=](Vec3 to) { panel->SetLocalPosition(to); }};
}

void PanelTrack::JumpToHidden() const {
    position().set(_defLocalPositionHide);
}

Tween PanelTrack::Slide(bool show, float seconds) const {
    return Tween::To(*_panel, position(), show ? _defLocalPosition : _defLocalPositionHide, seconds);
}

void PanelVisibilityController::OnCreate() {
    // The track adds a rectangle's size by itself, so _size counts only for a panel that has none.
    track = PanelTrack(node(), _hideDirection, HasRectangle(node()) ? Vec2(0) : _size);
    // Read before the next line shrinks the panel, or it would grow back to almost nothing.
    _defLocalScale = node().localScale();
    node().SetLocalScale(Vec3(PanelZeroScale, PanelZeroScale, 0));
    track.JumpToHidden();
}

Tween PanelVisibilityController::ShowPanel(Action callback) {
    SetRenderersEnabled(true);
    return Change(true).OnComplete(callback);
}

void PanelVisibilityController::HidePanel(Action callback) {
    // The scale itself tells whether the panel is hidden, so one caught halfway through growing
    // can still be hidden.
    if (node().localScale().x <= PanelZeroScale) return;
    Change(false).OnComplete(this, [this, callback] {
        // ShowPanel may have been called while the panel was shrinking; its renderers must then
        // stay on.
        if (!shown) SetRenderersEnabled(false);
        callback();
    });
}

// Slide and scaling run side by side for the same time, so the returned scale tween stands for
// both, and callbacks are hung on it alone.
Tween PanelVisibilityController::Change(bool show) {
    shown = show;
    if (_hideDirection != Direction::None) track.Slide(show, PanelDurationX);
    return Tween::Scale(node(), show ? _defLocalScale : Vec3(PanelZeroScale), PanelDurationX);
}

void PanelVisibilityController::SetRenderersEnabled(bool on) {
    for (const auto& renderer : _cloudRenderers) renderer->SetEnabled(on);
}

void PanelVisibilityController::Describe(Engine::Fields& field) {
    field("_hideDirection", _hideDirection);
    field("_size", _size);
    field("_cloudRenderers", _cloudRenderers);
}

namespace Panels {

void PanelVisibleJump::OnCreate() {
    track = PanelTrack(node(), hideDirection, size);
    // A panel with a rectangle stays in view until something hides it, such as quickHideOnStart.
    if (!HasRectangle(node())) track.JumpToHidden();
}

void PanelVisibleJump::OnStart() {
    if (quickHideOnStart) Hide(nullptr, true);
    if (testMode) StartRoutine(Demonstrate());
}

Tween PanelVisibleJump::Show(Action callback) {
    return track.Slide(true, showDuration).SetEase(EasingOr(showEase)).OnComplete(callback);
}

Tween PanelVisibleJump::Hide(Action callback, bool quick) {
    if (!quick) return track.Slide(false, hideDuration).SetEase(EasingOr(hideEase)).OnComplete(callback);
    track.JumpToHidden();
    callback();
    return {};
}

Engine::Easing PanelVisibleJump::EasingOr(Ease usual) const {
    if (!useCustomCurve) return usual;
    // The keys are read once for each slide and kept in the easing, so no frame has to read them
    // again.
    return [curve = Engine::KeyCurve::Read(customCurve, {.length = 1})](float t) { return curve.At(t); };
}

Routine PanelVisibleJump::Demonstrate() {
    for (bool show = true;; show = !show) {
        // Real seconds pass even while game time is stopped. With the default durations at normal
        // speed a full round takes 2 + 0.8 + 2 + 0.5 = 5.3 seconds.
        co_await RealSeconds(2);
        const Tween slide = show ? Show() : Hide();
        co_await slide.finished();
    }
}

void PanelVisibleJump::Describe(Engine::Fields& field) {
    field("hideDirection", hideDirection);
    field("quickHideOnStart", quickHideOnStart);
    field("size", size);
    field("showDuration", showDuration);
    field("hideDuration", hideDuration);
    field("showEase", showEase);
    field("hideEase", hideEase);
    field("useCustomCurve", useCustomCurve);
    field("customCurve", customCurve);
    field("testMode", testMode);
}

}

}
