/*
 * Turns the scene's renderers into one draw list. They are sorted once; then each camera, from the
 * lowest depth up, passes over that same order and draws what it sees, and a last pass adds the
 * overlays in screen pixels. Within a pass a mask stays open across neighbours that share it, and
 * is closed before another opens or the pass ends.
 */
#include "engine/graphics/frame.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"

namespace Engine {

namespace {

struct Entry {
    Sortable::DrawOrder order;
    const Renderer* renderer;
};

struct Mask {
    Masking masking = Masking::None;
    std::vector<const SpriteMask*> shapes;

    // Shapes compare as pointers in sequence, so the same ones listed in another order count as a
    // different mask.
    bool operator==(const Mask&) const = default;
};

std::vector<Entry> BackToFront() {
    std::vector<Entry> entries;
    entries.reserve(Roster<Renderer>::all().size());
    for (const Renderer* renderer : Roster<Renderer>::all()) entries.push_back({renderer->drawOrder(), renderer});
    std::ranges::sort(entries, std::less(), &Entry::order);
    return entries;
}

Mask MaskOf(const Renderer& renderer) {
    if (renderer.masking == Masking::None) return {};
    return {renderer.masking, SpriteMask::ActingOn(renderer.node())};
}

void Open(DrawList& list, const Mask& mask) {
    if (mask.masking == Masking::None) return;
    list.BeginMask();
    for (const SpriteMask* shape : mask.shapes) list.AddSprite(*shape->sprite, shape->node().matrix());
    // With no shapes, an inside mask clips to an empty rectangle and nothing shows through.
    list.BeginMasked(mask.masking == Masking::Inside ? MaskSide::Inside : MaskSide::Outside);
}

void Close(DrawList& list, const Mask& mask) {
    if (mask.masking != Masking::None) list.EndMask();
}

/// Whether the node lies within the carrier's children, at any depth.
bool CarriedBy(const Node& node, const Node* carrier) {
    if (!carrier) return false;
    // Starts at the parent, so a renderer on the carrier's own node does not count as carried.
    for (Ref<Node> above = node.parent(); above; above = above->parent())
        if (&*above == carrier) return true;
    return false;
}

/// What `carrier` holds is drawn with the `carried` view, the rest with `view`.
void DrawPass(DrawList& list, const std::vector<Entry>& entries, const Matrix& view, auto belongs,
              const Node* carrier = nullptr, const Matrix& carried = Matrix(1)) {
    Mask open; // Neighbours in the order that are masked alike share one mask.
    for (const Entry& entry : entries) {
        if (!belongs(*entry.renderer)) continue;
        // Set before a mask may open, since its shapes are placed through the current view.
        list.SetView(CarriedBy(entry.renderer->node(), carrier) ? carried : view);
        if (Mask mask = MaskOf(*entry.renderer); mask != open) {
            Close(list, open);
            open = std::move(mask);
            Open(list, open);
        }
        Guarded([&] { entry.renderer->Draw(list); });
    }
    Close(list, open);
}

}

void BuildFrame(DrawList& list) {
    list.Reset(Screen::size());
    const std::vector<Entry> entries = BackToFront();
    std::vector<Ref<Camera>> cameras = Camera::all();
    // Stable, so cameras of equal depth stay oldest first.
    std::ranges::stable_sort(cameras, std::less(), [](const Ref<Camera>& camera) { return camera->depth; });
    for (const Ref<Camera>& camera : cameras) {
        // Clearing drops all that earlier cameras added: with depths 0, 1 and 2, if only the
        // second clears, the frame keeps the last two.
        if (camera->clears) list.Clear(camera->background);
        DrawPass(
            list, entries, camera->worldToScreen(),
            [&](const Renderer& renderer) { return !renderer.isOverlay() && renderer.IsSeenBy(*camera); },
            &camera->node(), camera->carriedToScreen());
    }
    DrawPass(list, entries, Matrix(1), [](const Renderer& renderer) { return renderer.isOverlay(); });
}

}
