#include "toolkit/drawing/brush.h"

namespace Orbek {

using Engine::Bitmap;

void Brush::PrepareBrush() {
    if (!stamps.empty()) return;
    for (const Asset<Engine::Sprite>& sprite : brushes) {
        if (!sprite) continue;
        const Bitmap picture = sprite->CopyPixels();
        const float side = float(picture.width()) * Engine::Sprite::artPixelsPerUnit / sprite->pixelsPerUnit();
        // The pixels in a unit come from a division, whose rounding must not cost a whole texel.
        stamps.push_back(picture.Resized(Engine::Size(static_cast<int>(side + 1e-3f))));
    }
}

const Bitmap* Brush::GetNextBrush() {
    if (stamps.empty()) return nullptr;
    current = current ? (*current + 1) % stamps.size() : 0;
    return &stamps[*current];
}

const Bitmap* Brush::GetBrush() {
    if (current) return &stamps[*current];
    return stamps.size() == 1 ? nullptr : GetNextBrush();
}

void Brush::Describe(Engine::Fields& field) {
    field("brushes", brushes);
    field("intensity", intensity);
}

void BrushController::SetBrush(Asset<Brush> newBrush) {
    brush = std::move(newBrush);
    PrepareBrush();
}

void BrushController::PrepareBrush() {
    if (brush) brush->PrepareBrush();
    _brushIsReady = bool(brush);
}

void BrushController::SetSheet(const Ref<Engine::SpriteRenderer>& newSheet) {
    sheet = newSheet;
    PrepareSheet();
}

void BrushController::PrepareSheet() {
    if (!sheet->sprite) throw std::logic_error("the sheet shows no picture");
    _spriteResult = Node::Create(sheet->sprite->name() + " result", sheet->node())->Add<Engine::SpriteRenderer>();
    surface.Prepare(*sheet, *_spriteResult, sheetAlpha);
    if (hideSheet) surface.copy->EditPixels() = Bitmap(surface.source.size());
    _pixelsCountPainted = 0;
    isComplete = false;
}

void BrushController::DrawPosition(Vec2 position) {
    if (isComplete) return;
    const float distance = glm::length(position);
    if (brush && std::abs(distance - _intensity) <= brush->intensity) return;
    _intensity = distance;
    if (const auto texel = surface.TexelAt(position, sheet->node())) DrawBrush(*texel);
}

void BrushController::DrawBrush(glm::ivec2 center) {
    if (brush) brush->PrepareBrush();
    const Bitmap* stamp = brush ? brush->GetNextBrush() : nullptr;
    if (!stamp) throw std::logic_error("Brush is null!: Do you forget prepare the brush?");

    // A stamp that would start beyond the left or the lower edge starts as far inside it instead.
    const glm::ivec2 corner = glm::abs(center - stamp->size() / 2);
    for (int i = 0; i < stamp->width(); ++i) {
        for (int j = 0; j < stamp->height(); ++j) {
            const Color paint = stamp->GetPixel(i, j);
            if (paint.a <= 0 || !surface.IsInked(corner.x + i, corner.y + j)) continue;
            surface.copy->EditPixels().SetPixel(corner.x + i, corner.y + j, paint);
            ++_pixelsCountPainted;
        }
    }

    const float percent = TotalDrawPercent();
    OnDraw(percent);
    if (percent >= float(percentToSuccess)) OnDrawComplete();
}

void BrushController::OnDrawComplete() {
    isComplete = true;
    DrawComplete();
}

void BrushController::Describe(Engine::Fields& field) {
    field("brush", brush);
    field("sheet", sheet);
    field("sheetAlpha", sheetAlpha);
    field("hideSheet", hideSheet);
    field("percentToSuccess", percentToSuccess);
}

}
