/*
 * Draws a canvas's tree of graphics, finds the graphic under a touch, and fits the canvas to the
 * screen or a camera. Drawing goes from a node to its children, first to last; picking asks the
 * children last to first and the node after them, so that what lies on top answers first. Both
 * stop at a nested canvas, which has its own turn. Mode, camera and scale come from the outermost
 * canvas, and that is also the only one `Fit` moves.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr Vec2 standardView{16000.f / 9, 1000};

template <class T>
const T* Enabled(const Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->isActiveAndEnabled() ? component.get() : nullptr;
}

// A child with a canvas of its own is left to that canvas, or it would be drawn and picked twice.
// Having the component is enough, enabled or not.
bool BelongsToParent(const Node& node) {
    return node.isActive() && !node.Get<Canvas>();
}

Matrix ScalingAbout(Vec2 center, Vec2 scale) {
    // The shift makes up for what scaling moves, so the center stays put. With center 100 and
    // scale 0.9 the shift is 10: 100 goes to 90 + 10 = 100, and 200 to 190.
    return glm::scale(glm::translate(Matrix(1), Vec3(center * (1.f - scale), 0)), Vec3(scale, 1));
}

/// `squash` is what pressed controls above have done to the picture, in world space.
void DrawTree(DrawList& list, const Node& node, Matrix squash, float alpha) {
    // Multiplied on the right, this control's squash acts before those of the controls above it.
    // That is why its center can be taken from the unsquashed world rectangle.
    if (const auto* control = Enabled<Selectable>(node); control && control->squash() != Vec2(1))
        squash *= ScalingAbout(control->rectTransform().worldRect().center(), control->squash());
    const Matrix toWorld = squash * node.matrix();

    const auto* mask = Enabled<Mask>(node);
    // A mask that hides its graphic skips only the graphics on its own node; the children are
    // still drawn.
    if (!mask || mask->showGraphic)
        for (const Ref<Graphic>& graphic : node.GetAll<Graphic>()) {
            const Color color = graphic->color * graphic->tint * Color::white.WithAlpha(alpha);
            if (graphic->isActiveAndEnabled() && color.a > 0) graphic->Draw(list, toWorld, color);
        }

    // The mask begins after its own node's graphics, so it applies to the children alone. `End`
    // has to follow on every path.
    if (mask) mask->Begin(list, toWorld);
    for (int i = 0; i < node.childCount(); ++i) {
        const Node& child = node.child(i);
        if (!BelongsToParent(child)) continue;
        // A child's group is counted here, before going down, because `Draw` has already counted
        // the top node's own group and those around it.
        const auto* group = Enabled<CanvasGroup>(child);
        DrawTree(list, child, squash, group ? group->AlphaWithin(alpha) : alpha);
    }
    if (mask) mask->End(list);
}

Ref<Graphic> PickInTree(const Node& node, Vec2 screen) {
    const auto* mask = Enabled<Mask>(node);
    // Outside an enabled mask's rectangle the whole branch is passed over, so parts that are
    // clipped away take no touch.
    if (mask && !node.Get<RectTransform>()->ContainsScreenPoint(screen)) return nullptr;

    for (int i = node.childCount() - 1; i >= 0; --i)
        if (BelongsToParent(node.child(i)))
            if (const Ref<Graphic> hit = PickInTree(node.child(i), screen)) return hit;

    for (const Ref<Graphic>& graphic : node.GetAll<Graphic>())
        if (graphic->TakesTouchAt(screen)) return graphic;
    return nullptr;
}

}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Fit();
}

// Null for an overlay, and also when no camera is found at all; `isOverlay` then treats the canvas
// as one whatever its mode.
Ref<Camera> Canvas::camera() const {
    const Canvas& top = root();
    if (top.renderMode_ == RenderMode::Overlay) return nullptr;
    if (top.camera_) return top.camera_;
    if (const Ref<Camera> main = Camera::main()) return main;
    // While a scene is being built nothing in it is switched on yet.
    return node().isActiveInHierarchy() ? nullptr : node().scene().root().GetInChildren<Camera>();
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    camera_ = camera;
    Fit();
}

const Canvas& Canvas::root() const {
    const Ref<Canvas> outer = node().parent() ? node().parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->root() : *this;
}

float Canvas::scaleFactor() const {
    // At least one pixel, so that a screen of size zero still gives the fallback a factor above
    // zero, which `Fit` divides by.
    const Vec2 screen = glm::max(Vec2(Screen::size()), 1.f);
    const Ref<CanvasScaler> scaler = root().node().Get<CanvasScaler>();
    if (scaler && scaler->isEnabled()) return scaler->ScaleFor(screen);
    // The smaller ratio keeps the whole standard view on the screen. At 1000 by 2000 pixels the
    // ratios are 0.5625 and 2, so the canvas becomes about 1778 by 3556 units.
    return std::min(screen.x / standardView.x, screen.y / standardView.y);
}

Matrix Canvas::worldToScreen() const {
    const Ref<Camera> viewer = camera();
    return viewer ? viewer->worldToScreen() : Matrix(1);
}

void Canvas::Fit() {
    RectTransform& rect = rectTransform();
    // A nested canvas keeps the place its parent gives it, and a world canvas the pose its node
    // was given.
    if (&root() != this || renderMode_ == RenderMode::World) return;

    const Vec2 screen = Screen::size();
    const float factor = scaleFactor();
    rect.SetSize(screen / factor);

    const Ref<Camera> viewer = camera();
    const Vec2 pivot = screen * rect.pivot();
    // The parent's scale is divided out, as it will be multiplied in again. With factor 1.08, a
    // camera at 108 pixels a unit and a parent scaled by 2, the local scale is 0.01 / 2 = 0.005. A
    // parent scaled to zero cannot be divided out, so only the size is updated.
    const Vec3 above = node().parent() ? node().parent()->scale() : Vec3(1);
    if (above.x == 0 || above.y == 0) return;
    const float scale = viewer ? factor / viewer->pixelsPerUnit() : factor;
    node().SetLocalScale(Vec3(scale / Vec2(above), scale));
    node().SetAngle(viewer ? viewer->node().angle() : 0);
    node().SetPosition(viewer ? viewer->ScreenToWorld(pivot) : pivot);
}

Ref<Graphic> Canvas::Pick(Vec2 screen) {
    Ref<Graphic> front;
    // Pairs compare their first half first, so any overlay beats any other canvas, and the draw
    // order decides among equals. On a tie the canvas found earlier stays in front.
    std::pair<bool, DrawOrder> frontOrder;
    for (const Canvas* canvas : Roster<Canvas>::all()) {
        // The order of the tests matters: a canvas without a camera counts as an overlay, so
        // `camera()` is not null by the time it is used.
        if (!canvas->isOverlay() && !canvas->camera()->isActiveAndEnabled()) continue;
        const Ref<Graphic> hit = PickInTree(canvas->node(), screen);
        if (!hit) continue;
        if (auto order = std::pair(canvas->isOverlay(), canvas->drawOrder()); !front || order > frontOrder) {
            front = hit;
            frontOrder = std::move(order);
        }
    }
    return front;
}

bool Canvas::Swallows(Vec2 screen) {
    return std::ranges::any_of(Roster<Graphic>::all(), [&](const Graphic* graphic) {
        return graphic->swallowsTouches && graphic->TakesTouchAt(screen);
    });
}

void Canvas::Draw(DrawList& list) const {
    DrawTree(list, node(), Matrix(1), CanvasGroup::AlphaAt(node()));
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    // An overlay's camera is null and equals no viewer, so no camera ever draws it.
    return renderMode() == RenderMode::World ? Renderer::IsSeenBy(viewer) : &viewer == camera().get();
}

void Canvas::Describe(Fields& field) {
    Renderer::Describe(field);
    field("renderMode", renderMode_);
    field("camera", camera_);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // `Pick` walks this roster, so a canvas takes touches only between being enabled and disabled.
    Roster<Canvas>::Add(*this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Roster<Canvas>::Remove(*this);
}

}
