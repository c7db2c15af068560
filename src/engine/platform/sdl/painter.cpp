#include "engine/platform/sdl/painter.h"

#include <utility>

namespace Engine::Sdl {
namespace {

SDL_BlendMode Keeping(MaskSide side) {
    const auto kept = side == MaskSide::Inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, kept,
                                      SDL_BLENDOPERATION_ADD);
}

/// The most texture pixels, lengthwise, that a batch lays on one pixel of the screen.
float ShrinkageOf(const DrawList::Command& batch) {
    const Vec2 textureSize = batch.texture->size();
    float most = 0;
    for (std::size_t i = 0; i < batch.indices.size(); ++i) {
        const DrawList::Point& from = batch.points[batch.indices[i]];
        const DrawList::Point& to = batch.points[batch.indices[i % 3 == 2 ? i - 2 : i + 1]];
        const float onScreen = glm::distance(from.position, to.position);
        if (onScreen > 0) most = std::max(most, glm::length((to.uv - from.uv) * textureSize) / onScreen);
    }
    return most;
}

}

void Painter::Paint(const DrawList& list, SDL_Texture* target) {
    textures.DropUnused();
    if (std::exchange(screen, list.screen()) != list.screen()) layers.clear();

    const Pixel background = Pixel::From(list.background());
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);

    std::vector<SDL_Texture*> below; // What each open mask will be laid onto.
    for (const DrawList::Command& command : list.commands()) {
        switch (command.kind) {
            using enum DrawList::Command::Kind;
        case Triangles: DrawTriangles(command); break;
        case BeginMask:
            below.push_back(SDL_GetRenderTarget(renderer));
            if (layers.size() < below.size()) layers.emplace_back();
            BeginLayer(layers[below.size() - 1].shape, command.bounds);
            break;
        case BeginMasked: BeginLayer(layers[below.size() - 1].content, command.bounds); break;
        case EndMask:
            CloseMask(layers[below.size() - 1], command, below.back());
            below.pop_back();
            break;
        }
    }
}

Bitmap Painter::Capture(const DrawList& list) {
    const GpuTexture target = CreateTexture(renderer, list.screen(), SDL_TEXTUREACCESS_TARGET);
    Paint(list, target.get());
    Bitmap picture(list.screen());
    SDL_SetRenderTarget(renderer, target.get());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(),
                             picture.width() * int(sizeof(Pixel))) != 0)
        throw std::runtime_error(fmt::format("The picture cannot be read back: {}", SDL_GetError()));
    SDL_SetRenderTarget(renderer, nullptr);
    picture.FlipRows();
    return picture;
}

void Painter::DrawTriangles(const DrawList::Command& command) {
    SDL_Texture* texture = command.texture ? textures.Get(*command.texture, ShrinkageOf(command)) : nullptr;
    const bool plain = command.texture.handle().isNull();
    if (!texture && !plain) return;

    vertices.clear();
    for (const auto& [position, uv, color] : command.points)
        vertices.push_back(
            {{position.x, float(screen.y) - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    const SDL_Rect clip = Covering(command.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, Over());
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), command.indices.data(),
                       int(command.indices.size()));
}

void Painter::BeginLayer(GpuTexture& layer, const Rect& bounds) {
    if (!layer) layer = CreateTexture(renderer, screen, SDL_TEXTUREACCESS_TARGET);
    const SDL_Rect area = Covering(bounds);
    SDL_SetRenderTarget(renderer, layer.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &area);
}

void Painter::CloseMask(const MaskLayers& mask, const DrawList::Command& command, SDL_Texture* below) {
    const SDL_Rect area = Covering(command.bounds);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(mask.shape.get(), Keeping(command.side));
    SDL_RenderCopy(renderer, mask.shape.get(), &area, &area);
    SDL_SetRenderTarget(renderer, below);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, mask.content.get(), &area, &area);
}

SDL_Rect Painter::Covering(const Rect& rect) const {
    // The allowance keeps rounding in a transform from costing a whole further row of pixels.
    const Size first = glm::floor(rect.min + 0.01f), last = glm::ceil(rect.max - 0.01f);
    return {first.x, screen.y - last.y, last.x - first.x, last.y - first.y};
}

}
