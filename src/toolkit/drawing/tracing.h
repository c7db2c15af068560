#pragma once

#include "engine/scene/scene_event.h"
#include "toolkit/drawing/draw_surface.h"

namespace Orbek {

/// A clear copy of a picture over the faded picture itself, revealed texel by texel.
class DrawSpriteData {
public:
    DrawSpriteData(Engine::SpriteRenderer& source, Node& parent, float sourceAlpha, float drawAlpha) {
        Initiate(source, parent, sourceAlpha, drawAlpha);
    }

    /// Starts over with what the source shows now. The first time, it moves `parent` so as to centre the picture.
    void Initiate(Engine::SpriteRenderer& source, Node& parent, float sourceAlpha, float drawAlpha);
    /// Reveals one texel, which shows in this frame. Nothing outside the picture. With `apply` the copy is also
    /// saved, as `SaveDrawing` does.
    void DrawPixel(int x, int y, bool apply = false);

    /// Has the window take up the copy again.
    void SaveDrawing() { surface_.copy->EditPixels(); }

    float TotalDrawPercent() const { return surface_.Percent(_pixelsCountPainted); }
    /// The source's own.
    const std::shared_ptr<Engine::Texture>& Texture() const { return sourceTexture; }
    /// Texels in a unit of the source's node.
    float PixelUnitX() const { return surface_.pixelUnit.x; }
    float PixelUnitY() const { return surface_.pixelUnit.y; }
    const DrawSurface& surface() const { return surface_; }
    const Ref<Engine::SpriteRenderer>& DrawSpriteRenderer() const { return result; }

private:
    DrawSurface surface_;
    std::shared_ptr<Engine::Texture> sourceTexture;
    Ref<Engine::SpriteRenderer> result;
    int _pixelsCountPainted = 0;
};

/// Reveals a picture wherever the finger goes, and tells how much of it shows.
class DrawControllerBase : public Engine::Component {
public:
    /// After every touch on the picture, with the percentage.
    Engine::Event<float> Draw;
    /// After every touch from the one that reaches `percentToSuccess` on.
    Engine::Event<> DrawComplete;

    /// In texels.
    float drawRadius = 0;
    int percentToSuccess = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    /// Of the guide, and of what is revealed.
    float sourceAlpha = 0;
    float drawAlpha = 1;

    /// The copy goes under `spriteParent`; by default under the picture's own node.
    void InitiateDrawData(const Ref<Node>& spriteParent = nullptr);
    void InitiateDrawData(Asset<Engine::Sprite> sprite, const Ref<Node>& spriteParent = nullptr);
    float PercentToSuccess() const { return static_cast<float>(percentToSuccess); }
    const Ref<Engine::SpriteRenderer>& SourceSpriteRenderer() const { return spriteRenderer; }
    float SourceAlpha() const { return sourceAlpha; }
    /// Null until it has been initiated.
    const DrawSpriteData* drawSpriteData() const { return data ? &*data : nullptr; }

    /// Touches count only while it is active.
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }
    void DrawPosition(Vec2 position);

    void Describe(Engine::Fields& field) override;

protected:
    virtual void OnDrawComplete() { DrawComplete(); }
    virtual void OnDraw(float drawPercent) { Draw(drawPercent); }

private:
    std::optional<DrawSpriteData> data;
    bool isActive = false;
};

/// The same with calls that a scene binds to its completion.
class DrawController final : public DrawControllerBase {
public:
    Engine::SceneEvent<> afterDrawComplete;
    bool inactiveAfterDraw = false;

    void Describe(Engine::Fields& field) override;

private:
    void OnDrawComplete() override;
};

}
