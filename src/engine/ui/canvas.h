#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Graphic;

enum class RenderMode {
    Overlay, ///< Covers the screen, in front of everything; its world units are screen pixels.
    Camera,  ///< Covers a camera's view, and is sorted among the sprites. Sprites and colliders can sit in it.
    World    ///< Lies wherever its node is put.
};

/// Draws the graphics on and below its node, in the order of the tree.
///
/// Without a `CanvasScaler` it is at least 1778 by 1000 units large, so that at 16:9 a unit is a pixel of the art.
/// A canvas within another has that one's mode and units, and only takes a place of its own in the order of drawing.
class Canvas final : public Renderer {
public:
    RenderMode renderMode() const { return root().renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The one that was set, else the main camera; none for an overlay.
    Ref<Camera> camera() const;
    void SetCamera(const Ref<Camera>& camera);

    RectTransform& rectTransform() const { return *node().GetOrAdd<RectTransform>(); }
    /// The outermost canvas round this one, or itself.
    const Canvas& root() const;
    /// Screen pixels in one of its units.
    float scaleFactor() const;
    Matrix worldToScreen() const;

    /// Brings its size and pose up to date with the screen and the camera, as happens after every frame.
    void Fit();

    /// The frontmost graphic of any canvas that takes a touch at this point of the screen.
    static Ref<Graphic> Pick(Vec2 screen);
    /// Whether a graphic that `swallowsTouches` covers the point, in front or not.
    static bool Swallows(Vec2 screen);

    void Draw(DrawList& list) const override;
    bool isOverlay() const override { return renderMode() == RenderMode::Overlay || !camera(); }
    bool IsSeenBy(const Camera& camera) const override;
    void Describe(Fields& field) override;

private:
    void OnAttached() override { Fit(); }
    void OnEnable() override;
    void OnStart() override { Fit(); }
    void OnDisable() override;

    RenderMode renderMode_ = RenderMode::Overlay;
    Ref<Camera> camera_;
};

}
