#include "toolkit/drawing/tracing.h"

namespace Orbek {

void DrawSpriteData::Initiate(Engine::SpriteRenderer& source, Node& parent, float sourceAlpha, float drawAlpha) {
    if (!source.sprite)
        throw std::logic_error(
            "Texture is unreadable!. Set in sprite import Settings, Advanced->Read|Write Enabled to true;");

    if (!result) {
        parent.SetLocalPosition(Vec3(-source.sprite->bounds().extents(), 0));
        result = Node::Create("PaintResult", parent)->Add<Engine::SpriteRenderer>();
    }
    surface_.Prepare(source, *result, drawAlpha);
    sourceTexture = source.sprite->texture();
    for (Engine::Pixel& pixel : surface_.copy->EditPixels().pixels()) pixel.a = 0;
    _pixelsCountPainted = 0;
    source.color.a = sourceAlpha;
}

void DrawSpriteData::DrawPixel(int x, int y, bool apply) {
    if (!surface_.IsInked(x, y) || surface_.copy->pixels().GetPixel(x, y).a > 0) return;
    surface_.copy->EditPixels().SetPixel(x, y, surface_.source.GetPixel(x, y));
    ++_pixelsCountPainted;
    if (apply) SaveDrawing();
}

void DrawControllerBase::InitiateDrawData(Asset<Engine::Sprite> sprite, const Ref<Node>& spriteParent) {
    spriteRenderer->sprite = std::move(sprite);
    InitiateDrawData(spriteParent);
}

void DrawControllerBase::InitiateDrawData(const Ref<Node>& spriteParent) {
    Node& parent = spriteParent ? *spriteParent : spriteRenderer->node();
    if (data)
        data->Initiate(*spriteRenderer, parent, sourceAlpha, drawAlpha);
    else
        data.emplace(*spriteRenderer, parent, sourceAlpha, drawAlpha);
}

void DrawControllerBase::DrawPosition(Vec2 position) {
    if (!isActive) return;
    DrawSpriteData& picture = data.value();
    const auto texel = picture.surface().TexelAt(position, picture.DrawSpriteRenderer()->node());
    if (!texel) return;

    const Vec2 center = *texel;
    for (int i = static_cast<int>(center.x - drawRadius); float(i) < center.x + drawRadius; ++i) {
        for (int j = static_cast<int>(center.y - drawRadius); float(j) < center.y + drawRadius; ++j) {
            const Vec2 offset = Vec2(i, j) - center;
            if (glm::dot(offset, offset) <= drawRadius * drawRadius) picture.DrawPixel(i, j);
        }
    }

    const float percent = picture.TotalDrawPercent();
    OnDraw(percent);
    if (percent >= float(percentToSuccess)) OnDrawComplete();
}

void DrawControllerBase::Describe(Engine::Fields& field) {
    field("drawRadius", drawRadius);
    field("percentToSuccess", percentToSuccess);
    field("spriteRenderer", spriteRenderer);
    field("sourceAlpha", sourceAlpha);
    field("drawAlpha", drawAlpha);
}

void DrawController::OnDrawComplete() {
    DrawControllerBase::OnDrawComplete();
    afterDrawComplete();
    if (inactiveAfterDraw) SetActive(false);
}

void DrawController::Describe(Engine::Fields& field) {
    DrawControllerBase::Describe(field);
    field("afterDrawComplete", afterDrawComplete);
    field("inactiveAfterDraw", inactiveAfterDraw);
}

}
