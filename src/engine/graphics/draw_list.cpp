#include "engine/graphics/draw_list.h"

#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

/// How many batches a shape may pass on its way back to one of its own texture.
constexpr std::size_t batchesPassed = 12;
constexpr float huge = 1e30f;
constexpr Rect nowhere{Vec2(huge), Vec2(-huge)};

/// Filtering a page kept at half size, with its reductions, carries ink up to about this many of its full-size pixels
/// for each that falls on one pixel of the screen; and two at least.
constexpr float filterReachPerShrinkage = 2.6f;
constexpr float leastFilterReach = 2;

/// Whether a mesh of a sprite holds all that filtering draws of it here. Drawn too small, ink reaches beyond the mesh.
bool MeshHolds(const Sprite& sprite, const Sprite::Mesh& mesh, const Matrix& toScreen, const Rect& rect) {
    if (mesh.indices.empty()) return false;
    // Screen pixels for a texture pixel along each side of the sprite. Where it shrinks most, a pixel of the screen
    // spans as many texture pixels as one over the least singular value of the two.
    const Vec2 across = Vec2(toScreen[0]) * (rect.width() / sprite.region().width());
    const Vec2 up = Vec2(toScreen[1]) * (rect.height() / sprite.region().height());
    const float a = glm::dot(across, across), b = glm::dot(across, up), c = glm::dot(up, up);
    const float largest = (a + c) / 2 + std::hypot((a - c) / 2, b);
    const float determinant = across.x * up.y - across.y * up.x;
    const float least = determinant * determinant / largest; // Squared, as are a, b and c.
    if (!(least > 0)) return false;
    const float shrinkage = 1 / std::sqrt(least);
    return std::max(leastFilterReach, filterReachPerShrinkage * shrinkage) <= mesh.reach;
}

/// Exactly `from` at 0 and `to` at 1, so that a mesh's edges fall where the rectangle's did.
Vec2 Between(Vec2 from, Vec2 to, Vec2 at) {
    return from * (1.f - at) + to * at;
}

Pixel Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    // Light that hides nothing of what lies behind it is simply added.
    return Pixel::From((color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha));
}

}

void DrawList::Reset(Size screen) {
    screen_ = screen;
    view_ = Matrix(1);
    Clear(Color::black);
}

void DrawList::Clear(Color color) {
    background_ = color;
    used = 0;
    clips = {Rect::At(Vec2(0), screen_)};
    masks.clear();
}

void DrawList::AddTriangles(const Texture* texture, const Matrix& toWorld, std::span<const Vertex> vertices,
                            std::span<const int> indices, Blend blend) {
    const Vec2 xAxis = view_ * toWorld[0], yAxis = view_ * toWorld[1], origin = view_ * toWorld[3];
    Rect bounds = nowhere;
    bool shows = false;
    placed.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 position = origin + xAxis * vertex.position.x + yAxis * vertex.position.y;
        if (!std::isfinite(position.x + position.y)) return;
        bounds = bounds.Union({position, position});
        shows |= vertex.color.a > 0;
        placed.push_back({position, glm::clamp(vertex.uv, 0.f, 1.f), Premultiplied(vertex.color, blend)});
    }
    bounds = bounds.Intersection(clips.back());
    if (!shows || bounds.isEmpty() || indices.empty()) return;

    Command& batch = BatchFor(texture, bounds);
    const int first = static_cast<int>(batch.points.size());
    batch.points.insert(batch.points.end(), placed.begin(), placed.end());
    for (int index : indices) batch.indices.push_back(first + index);
}

void DrawList::AddQuad(const Texture* texture, const Matrix& toWorld, const Rect& rect, const Rect& uv, Color color,
                       Blend blend) {
    static constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    const Vertex corners[] = {{rect.min, uv.min, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    AddTriangles(texture, toWorld, corners, indices, blend);
}

void DrawList::AddSprite(const Sprite& sprite, const Matrix& toWorld, Color color, Blend blend) {
    AddSprite(sprite, toWorld, sprite.bounds(), color, blend);
}

void DrawList::AddSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, Color color, Blend blend) {
    const Vec2 margin = sprite.margin() / sprite.region().size();
    const auto widened = [&](const Rect& inner) {
        return Rect{inner.min - inner.size() * margin, inner.max + inner.size() * margin};
    };
    const Rect drawn = widened(rect), uv = widened(sprite.uv());
    const Matrix toScreen = view_ * toWorld;
    const Sprite::Mesh* mesh = MeshHolds(sprite, sprite.nearMesh(), toScreen, rect) ? &sprite.nearMesh()
                               : MeshHolds(sprite, sprite.mesh(), toScreen, rect)   ? &sprite.mesh()
                                                                                    : nullptr;
    if (!mesh) return AddQuad(sprite.texture().get(), toWorld, drawn, uv, color, blend);
    // The same texture coordinates at each point as the whole rectangle gives there, over only what can show.
    meshVertices.clear();
    // Drawn upright, or turned by quarters, each box is a rectangle of two triangles, which a software rasteriser
    // fills far more cheaply than the same box cut at the corners of its neighbours.
    const Vec2 across(toScreen[0]), up(toScreen[1]);
    if (!mesh->boxes.empty() && ((across.y == 0 && up.x == 0) || (across.x == 0 && up.y == 0))) {
        meshIndices.clear();
        for (const Rect& box : mesh->boxes) {
            const int first = int(meshVertices.size());
            for (const Vec2& at : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)})
                meshVertices.push_back({Between(drawn.min, drawn.max, at), Between(uv.min, uv.max, at), color});
            for (const int corner : {0, 1, 2, 0, 2, 3}) meshIndices.push_back(first + corner);
        }
        return AddTriangles(sprite.texture().get(), toWorld, meshVertices, meshIndices, blend);
    }
    for (const Vec2& at : mesh->points)
        meshVertices.push_back({Between(drawn.min, drawn.max, at), Between(uv.min, uv.max, at), color});
    AddTriangles(sprite.texture().get(), toWorld, meshVertices, mesh->indices, blend);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, float borderScale,
                               Color color, Blend blend) {
    const Vec2 low(sprite.border().left, sprite.border().bottom), high(sprite.border().right, sprite.border().top);
    // In a rectangle too small for them the borders shrink together, so that round corners stay round.
    const Vec2 room = glm::max(rect.size(), 0.f) / glm::max(low + high, 1e-6f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Rect uv = sprite.uv();
    const Vec2 uvPerUnit = uv.size() / sprite.bounds().size();
    const float margin = sprite.margin() / sprite.pixelsPerUnit();

    const Vec2 lines[] = {rect.min - margin * scale, rect.min + low * scale, rect.max - high * scale,
                          rect.max + margin * scale};
    const Vec2 uvLines[] = {uv.min - margin * uvPerUnit, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit,
                            uv.max + margin * uvPerUnit};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            AddQuad(sprite.texture().get(), toWorld, cell(lines), cell(uvLines), color, blend);
        }
}

void DrawList::AddTiledSprite(const Sprite& sprite, const Matrix& toWorld, const Rect& rect, float tileScale,
                              Color color, Blend blend) {
    const Rect uv = sprite.uv();
    const Vec2 tile = sprite.bounds().size() * tileScale;
    const Size count = glm::ceil(rect.size() / tile);
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) {
            const Rect cell{rect.min + tile * Vec2(x, y), glm::min(rect.min + tile * Vec2(x + 1, y + 1), rect.max)};
            const Rect shown = Rect::At(uv.min, uv.size() * cell.size() / tile);
            AddQuad(sprite.texture().get(), toWorld, cell, shown, color, blend);
        }
}

void DrawList::PushClip(const Matrix& toWorld, const Rect& rect) {
    clips.push_back(clips.back().Intersection(rect.Transformed(view_ * toWorld)));
}

void DrawList::BeginMask() {
    masks.push_back({.begin = used});
    Append(Command::Kind::BeginMask, nowhere);
}

void DrawList::BeginMasked(MaskSide side) {
    const Rect shape = BoundsSince(masks.back().begin);
    masks.back().masked = used;
    Append(Command::Kind::BeginMasked, nowhere).side = side;
    clips.push_back(side == MaskSide::Inside ? shape : clips.back());
}

void DrawList::EndMask() {
    const OpenMask mask = masks.back();
    masks.pop_back();
    PopClip();
    const Rect shown = BoundsSince(mask.masked);
    if (shown.isEmpty()) {
        used = mask.begin;
        return;
    }
    commands_[mask.begin].bounds = commands_[mask.masked].bounds = shown;
    const MaskSide side = commands_[mask.masked].side;
    Append(Command::Kind::EndMask, shown).side = side;
}

DrawList::Command& DrawList::Append(Command::Kind kind, const Rect& bounds) {
    if (used == commands_.size()) commands_.emplace_back();
    Command& command = commands_[used++];
    command.kind = kind;
    command.bounds = bounds;
    command.clip = clips.back();
    command.points.clear();
    command.indices.clear();
    return command;
}

DrawList::Command& DrawList::BatchFor(const Texture* texture, const Rect& bounds) {
    if (texture) texture->MarkDrawn();
    // A shape may join an earlier batch as long as it overlaps nothing that it would pass under.
    for (std::size_t back = 1; back <= std::min(used, batchesPassed); ++back) {
        Command& earlier = commands_[used - back];
        if (earlier.kind != Command::Kind::Triangles) break;
        if (earlier.texture.handle() == Ref(texture).handle() && earlier.clip == clips.back()) {
            earlier.bounds = earlier.bounds.Union(bounds);
            return earlier;
        }
        if (earlier.bounds.Overlaps(bounds)) break;
    }
    Command& batch = Append(Command::Kind::Triangles, bounds);
    batch.texture = texture;
    return batch;
}

Rect DrawList::BoundsSince(std::size_t first) const {
    Rect bounds = nowhere;
    for (const Command& command : commands().subspan(first)) bounds = bounds.Union(command.bounds);
    return bounds;
}

}
