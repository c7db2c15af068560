#include "engine/platform/sdl/painter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Engine::Sdl {
namespace {

/// Each still picture takes a screenful of memory.
constexpr std::size_t maxStills = 3;
/// Opaque rectangles that hide what lies under them: only the largest few, and none smaller than this part of the
/// screen, are worth comparing every piece with.
constexpr std::size_t maxCovers = 8;
constexpr float leastCover = 1.f / 64;

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

SDL_BlendMode Keeping(MaskSide side) {
    const auto kept = side == MaskSide::Inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, kept,
                                      SDL_BLENDOPERATION_ADD);
}

/// The most and the fewest texture pixels, lengthwise, that a batch lays on one pixel of the screen.
std::pair<float, float> ShrinkageOf(const DrawList::Command& batch) {
    const Vec2 textureSize = batch.texture->size();
    float most = 0, least = 1e30f;
    for (std::size_t i = 0; i < batch.indices.size(); ++i) {
        const DrawList::Point& from = batch.points[batch.indices[i]];
        const DrawList::Point& to = batch.points[batch.indices[i % 3 == 2 ? i - 2 : i + 1]];
        const float onScreen = glm::distance(from.position, to.position);
        const float inTexture = glm::length((to.uv - from.uv) * textureSize);
        if (onScreen > 0) most = std::max(most, inTexture / onScreen);
        // A side along which the texture does not change says nothing of its detail.
        if (onScreen > 0 && inTexture > 0) least = std::min(least, inTexture / onScreen);
    }
    return {most, least};
}

}

void Painter::Paint(const DrawList& list, SDL_Texture* target) {
    textures.DropUnused();
    if (std::exchange(screen, list.screen()) != list.screen()) {
        layers.clear();
        stills.clear();
        lastTraces.clear();
        lastTraceStarts.clear();
    }
    Slice(list);
    KeepStill(list, target);
    SDL_SetRenderTarget(renderer, target);
    if ((stills.empty() || stills.front().begin != 0) && !coversScreen) Clear(list.background());
    DrawPieces(list, 0, pieces.size(), true);
    std::swap(traces, lastTraces);
    std::swap(traceStarts, lastTraceStarts);
    lastBackground = list.background();
}

void Painter::Slice(const DrawList& list) {
    pieces.clear();
    traces.clear();
    traceStarts.clear();
    const std::span<const DrawList::Command> commands = list.commands();
    const auto trace = [&](const DrawList::Command& command, std::size_t index) {
        Trace made{command.kind,
                   command.side,
                   command.texture.handle(),
                   command.texture ? command.texture->revision() : 0,
                   command.clip,
                   command.bounds,
                   {}};
        if (command.kind == DrawList::Command::Kind::Triangles)
            for (int corner = 0; corner < 3; ++corner)
                made.corners[corner] = command.points[command.indices[index + corner]];
        traces.push_back(made);
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        traceStarts.push_back(traces.size());
        if (command.kind != DrawList::Command::Kind::BeginMask) {
            for (std::size_t index = 0; index + 2 < command.indices.size(); index += 3) {
                if (index > 0) traceStarts.push_back(traces.size());
                trace(command, index);
                Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
                for (int corner = 0; corner < 3; ++corner) {
                    const Vec2 at = command.points[command.indices[index + corner]].position;
                    bounds = bounds.Union({at, at});
                }
                pieces.push_back(
                    {.command = i, .end = i + 1, .index = index, .bounds = bounds.Intersection(command.clip)});
            }
            if (command.indices.size() < 3) traceStarts.pop_back();
            continue;
        }
        // A mask is one piece, from its start to its matching end.
        std::size_t end = i, depth = 0;
        do {
            const DrawList::Command& step = commands[end];
            if (step.kind == DrawList::Command::Kind::BeginMask) ++depth;
            if (step.kind == DrawList::Command::Kind::EndMask) --depth;
            if (step.kind == DrawList::Command::Kind::Triangles)
                for (std::size_t index = 0; index + 2 < step.indices.size(); index += 3) trace(step, index);
            else
                trace(step, 0);
        } while (depth > 0 && ++end < commands.size());
        pieces.push_back({.command = i, .end = end + 1, .isMask = true, .bounds = command.bounds});
        i = end;
    }
    traceStarts.push_back(traces.size());
    LeaveOutCovered(list);
}

void Painter::LeaveOutCovered(const DrawList& list) {
    const std::span<const DrawList::Command> commands = list.commands();
    covers.clear();
    covered.assign(pieces.size(), false);
    bool any = false;
    const auto hidden = [&](const Rect& bounds) {
        return std::ranges::any_of(covers, [&](const Cover& cover) { return Within(bounds, cover.whole); });
    };
    // From the top down, so that each piece is compared with all that lie over it.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Piece& piece = pieces[i];
        if (hidden(piece.bounds)) {
            covered[i] = any = true;
            continue;
        }
        if (i == 0 || piece.isMask) continue;
        const Piece& below = pieces[i - 1];
        if (below.isMask || below.command != piece.command || below.index + 3 != piece.index) continue;
        const std::optional<Rect> cover = OpaqueRectangle(commands[piece.command], below.index);
        if (!cover) continue;
        if (hidden(below.bounds)) covered[i - 1] = any = true;
        --i;
        AddCover(*cover);
    }
    coversScreen = hidden(Rect::At(Vec2(0), Vec2(screen)));
    if (!any) return;

    // The pieces left, with their traces.
    std::size_t kept = 0, traced = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (covered[i]) continue;
        const std::size_t from = traceStarts[i], to = traceStarts[i + 1];
        pieces[kept] = pieces[i];
        traceStarts[kept++] = traced;
        std::move(traces.begin() + std::ptrdiff_t(from), traces.begin() + std::ptrdiff_t(to),
                  traces.begin() + std::ptrdiff_t(traced));
        traced += to - from;
    }
    pieces.resize(kept);
    traces.resize(traced);
    traceStarts.resize(kept);
    traceStarts.push_back(traced);
}

void Painter::AddCover(Rect shown) {
    // Tiles side by side make one rectangle: a pixel on the line between them is drawn by one or the other.
    const auto joins = [&](const Cover& cover) {
        const Rect& other = cover.shown;
        const bool across = other.min.y == shown.min.y && other.max.y == shown.max.y && other.min.x <= shown.max.x &&
                            shown.min.x <= other.max.x;
        const bool up = other.min.x == shown.min.x && other.max.x == shown.max.x && other.min.y <= shown.max.y &&
                        shown.min.y <= other.max.y;
        return across || up || Within(other, shown) || Within(shown, other);
    };
    for (auto joined = std::ranges::find_if(covers, joins); joined != covers.end();
         joined = std::ranges::find_if(covers, joins)) {
        shown = shown.Union(joined->shown);
        covers.erase(joined);
    }
    // Only a pixel that lies inside it whole is sure to be drawn.
    const Cover made{shown, {glm::ceil(shown.min), glm::floor(shown.max)}};
    const auto area = [](const Cover& cover) { return cover.shown.width() * cover.shown.height(); };
    if (covers.size() < maxCovers) {
        covers.push_back(made);
        return;
    }
    Cover& smallest = *std::ranges::min_element(covers, std::less(), area);
    if (area(smallest) < area(made)) smallest = made;
}

std::optional<Rect> Painter::OpaqueRectangle(const DrawList::Command& command, std::size_t index) {
    if (command.kind != DrawList::Command::Kind::Triangles || index + 6 > command.indices.size()) return {};
    std::array<const DrawList::Point*, 6> corners{};
    Rect box{Vec2(1e30f), Vec2(-1e30f)}, uv = box;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawList::Point& point = command.points[std::size_t(command.indices[index + i])];
        // With alpha multiplied in, full alpha also means the normal blend.
        if (point.color.a != 255) return {};
        corners[i] = &point;
        box = box.Union({point.position, point.position});
        uv = uv.Union({point.uv, point.uv});
    }
    // Upright: each triangle has three corners of the box, and leaves out the one facing the corner the other leaves.
    std::array<unsigned, 2> missing{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        unsigned seen = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec2 at = corners[triangle * 3 + corner]->position;
            const bool right = at.x == box.max.x, top = at.y == box.max.y;
            if ((!right && at.x != box.min.x) || (!top && at.y != box.min.y)) return {};
            seen |= 1u << (unsigned(right) + 2 * unsigned(top));
        }
        if (std::popcount(seen) != 3) return {};
        missing[triangle] = unsigned(std::countr_zero(~seen & 15u));
    }
    if ((missing[0] ^ missing[1]) != 3) return {};
    const Rect shown = box.Intersection(command.clip);
    if (shown.isEmpty() || shown.width() * shown.height() < leastCover * float(screen.x) * float(screen.y)) return {};
    if (command.texture.handle().isNull()) return shown;
    if (!command.texture) return {};
    const auto [most, least] = ShrinkageOf(command);
    if (!textures.Get(*command.texture, most, least) || !textures.IsOpaque(*command.texture, uv)) return {};
    return shown;
}

void Painter::KeepStill(const DrawList& list, SDL_Texture* target) {
    // Which pieces are as they were in the last frame.
    const std::size_t count = pieces.size();
    const std::size_t lastCount = lastTraceStarts.empty() ? 0 : lastTraceStarts.size() - 1;
    std::vector<int> still(count, 0);
    const bool sameBackground = list.background() == lastBackground;
    for (std::size_t i = 0; i < std::min(count, lastCount); ++i) {
        const std::size_t from = traceStarts[i], to = traceStarts[i + 1];
        const std::size_t lastFrom = lastTraceStarts[i], lastTo = lastTraceStarts[i + 1];
        const bool same = to - from == lastTo - lastFrom &&
                          std::equal(traces.begin() + std::ptrdiff_t(from), traces.begin() + std::ptrdiff_t(to),
                                     lastTraces.begin() + std::ptrdiff_t(lastFrom));
        if (same) still[i] = i < stillFor.size() ? stillFor[i] + 1 : 1;
    }
    // The background counts as the bottom piece's.
    if (!sameBackground && count > 0) still[0] = 0;
    stillFor = std::move(still);

    // A still picture whose run has changed is out of date.
    std::erase_if(stills, [&](const Still& kept) {
        for (std::size_t i = kept.begin; i < kept.end; ++i)
            if (i >= count || stillFor[i] == 0) return true;
        return false;
    });

    // Runs that have stood still for two frames, and that are worth drawing aside, get a picture of their own.
    const float screenArea = float(screen.x) * float(screen.y);
    std::vector<Still> made;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count;) {
        while (kept < stills.size() && stills[kept].end <= i) made.push_back(std::move(stills[kept++]));
        if (kept < stills.size() && stills[kept].begin <= i) {
            i = stills[kept].end;
            continue;
        }
        const std::size_t limit = kept < stills.size() ? stills[kept].begin : count;
        if (stillFor[i] < 2) {
            ++i;
            continue;
        }
        std::size_t end = i;
        float area = 0;
        Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
        for (; end < limit && stillFor[end] >= 2; ++end) {
            const Vec2 size = glm::max(pieces[end].bounds.size(), 0.f);
            area += size.x * size.y;
            bounds = bounds.Union(pieces[end].bounds);
        }
        // Laying the picture down costs about a pixel for each that it covers, where drawing what it holds costs one
        // for each pixel of each triangle; the bottom one takes the place of clearing the screen as well.
        const Vec2 covered = i == 0 ? Vec2(screen) : glm::max(bounds.size(), 0.f);
        if (area >= 1.5f * covered.x * covered.y && area >= 0.25f * screenArea &&
            made.size() + (stills.size() - kept) < maxStills)
            made.push_back({i, end, bounds, nullptr});
        i = end;
    }
    while (kept < stills.size()) made.push_back(std::move(stills[kept++]));
    stills = std::move(made);

    for (Still& kept : stills) {
        if (kept.picture) continue;
        kept.picture = CreateTexture(renderer, screen, SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureScaleMode(kept.picture.get(), SDL_ScaleModeNearest);
        SDL_SetRenderTarget(renderer, kept.picture.get());
        if (kept.begin == 0) {
            // The bottom run, with the background, covers every pixel.
            Clear(list.background());
            SDL_SetTextureBlendMode(kept.picture.get(), SDL_BLENDMODE_NONE);
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
        }
        DrawPieces(list, kept.begin, kept.end, false);
    }
    SDL_SetRenderTarget(renderer, target);
}

void Painter::DrawPieces(const DrawList& list, std::size_t first, std::size_t end, bool useStill) {
    const std::span<const DrawList::Command> commands = list.commands();
    auto nextStill = useStill ? std::ranges::lower_bound(stills, first, std::less(), &Still::begin) : stills.end();
    for (std::size_t i = first; i < end;) {
        if (nextStill != stills.end() && nextStill->begin == i) {
            const SDL_Rect area =
                nextStill->begin == 0 ? SDL_Rect{0, 0, screen.x, screen.y} : Covering(nextStill->bounds);
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_RenderCopy(renderer, nextStill->picture.get(), &area, &area);
            i = nextStill->end;
            ++nextStill;
            continue;
        }
        const Piece& piece = pieces[i];
        if (piece.isMask) {
            Draw(commands.subspan(piece.command, piece.end - piece.command));
            ++i;
            continue;
        }
        // The triangles that follow in the same command go together, up to the next still picture.
        const std::size_t stop = nextStill != stills.end() ? std::min(end, nextStill->begin) : end;
        std::size_t last = i;
        while (last + 1 < stop && !pieces[last + 1].isMask && pieces[last + 1].command == piece.command &&
               pieces[last + 1].index == pieces[last].index + 3)
            ++last;
        DrawTriangles(commands[piece.command], piece.index, pieces[last].index + 3);
        i = last + 1;
    }
}

void Painter::Clear(Color color) {
    const Pixel background = Pixel::From(color);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
}

void Painter::Draw(std::span<const DrawList::Command> commands) {
    std::vector<SDL_Texture*> below; // What each open mask will be laid onto.
    for (const DrawList::Command& command : commands) {
        switch (command.kind) {
            using enum DrawList::Command::Kind;
        case Triangles: DrawTriangles(command, 0, command.indices.size()); break;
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

bool Painter::Trace::operator==(const Trace& other) const {
    return kind == other.kind && side == other.side && texture == other.texture && revision == other.revision &&
           clip == other.clip && bounds == other.bounds &&
           std::memcmp(corners.data(), other.corners.data(), sizeof corners) == 0;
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

void Painter::DrawTriangles(const DrawList::Command& command, std::size_t firstIndex, std::size_t endIndex) {
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        const auto [most, least] = ShrinkageOf(command);
        texture = textures.Get(*command.texture, most, least);
    }
    const bool plain = command.texture.handle().isNull();
    if (!texture && !plain) return;

    vertices.clear();
    for (const auto& [position, uv, color] : command.points)
        vertices.push_back(
            {{position.x, float(screen.y) - position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    const SDL_Rect clip = Covering(command.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, Over());
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), command.indices.data() + firstIndex,
                       int(endIndex - firstIndex));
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
