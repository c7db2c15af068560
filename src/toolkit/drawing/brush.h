#pragma once

#include "engine/scene/record.h"
#include "toolkit/drawing/draw_surface.h"

namespace Orbek {

/// Pictures that are stamped in turn.
class Brush final : public Engine::Record {
public:
    std::vector<Asset<Engine::Sprite>> brushes;
    /// By how much the finger's distance from the world's origin must change between two stamps.
    float intensity = 0;

    const std::vector<Asset<Engine::Sprite>>& Brushes() const { return brushes; }
    float Intensity() const { return intensity; }

    /// Turns each picture into a square stamp, once.
    void PrepareBrush();
    // These answer null until it is prepared, and when it has no pictures.
    const Engine::Bitmap* GetNextBrush();
    /// The current one. Of several, asking first makes the first one current.
    const Engine::Bitmap* GetBrush();

    void Describe(Engine::Fields& field) override;

private:
    std::vector<Engine::Bitmap> stamps;
    std::optional<std::size_t> current;
};

/// Stamps a brush into the inked part of a picture, and tells how much has been painted.
class BrushController : public Engine::Component {
public:
    /// After every stamp, with the percentage. A texel counts each time it is stamped, so that can pass 100.
    Engine::Event<float> Draw;
    Engine::Event<> DrawComplete;

    Asset<Brush> brush;
    Ref<Engine::SpriteRenderer> sheet;
    float sheetAlpha = 1;
    /// The copy starts clear, so that only paint shows on it.
    bool hideSheet = false;
    int percentToSuccess = 0;

    void SetBrush(Asset<Brush> newBrush);
    void PrepareBrush();
    /// Starts over on this picture.
    void SetSheet(const Ref<Engine::SpriteRenderer>& newSheet);
    void PrepareSheet();
    void SetSheetActive(bool active) { _spriteResult->node().SetActive(active); }

    void DrawPosition(Vec2 position);

    bool IsReady() const { return _spriteResult && _brushIsReady; }
    bool IsComplete() const { return isComplete; }
    float PercentToSuccess() const { return static_cast<float>(percentToSuccess); }
    float TotalDrawPercent() const { return surface.Percent(_pixelsCountPainted); }

    void Describe(Engine::Fields& field) override;

protected:
    virtual void OnDrawComplete();
    virtual void OnDraw(float percent) { Draw(percent); }

private:
    void DrawBrush(glm::ivec2 center);

    DrawSurface surface;
    Ref<Engine::SpriteRenderer> _spriteResult;
    int _pixelsCountPainted = 0;
    /// The finger's distance from the origin at the last stamp.
    float _intensity = 0;
    bool _brushIsReady = false;
    bool isComplete = false;
};

}
