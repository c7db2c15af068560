#include "engine/platform/sdl/painter.h"

#include "engine/platform/sdl/quads.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>
#include <utility>

namespace Engine::Sdl {
namespace {

/// Each still picture takes up to a screenful of memory.
constexpr std::size_t maxStills = 3;
/// Opaque rectangles that hide what lies under them: only the largest few, and none smaller than this part of the
/// screen, are worth comparing every piece with.
constexpr std::size_t maxCovers = 8;
constexpr float leastCover = 1.f / 64;
/// A piece is drawn apart with a narrower clip only where that saves more pixels than the extra call costs: in the
/// ship workshop, cuts of 2,048 pixels and more added 11 calls to its 15 a frame for no fill saved.
constexpr float leastTrim = 8192;

bool Within(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// A picture with alpha is laid in squares of this side, only those that hold ink.
constexpr int inkTile = 32;
constexpr std::size_t none = std::size_t(-1);
/// What moves within a still run is compared with each of the run's pieces after it: beyond this many, the run ends.
constexpr std::size_t mostOverStill = 256;
/// A picture takes in only what has stood still this many frames, so that what only pauses does not make it drawn again
/// and again.
constexpr int steadyForGrowing = 60;
/// A picture formed only as what has stood still a while saves little for its memory: it is made only while all the
/// pictures, with it, take at most this many screenfuls. Many scenes hold nearly all the memory they may already.
constexpr float mostSettledScreens = 2.6f;

/// A piece that has moved by whole pixels lies within this of where its last place and the move put it: it is then
/// drawn with the same pixels, moved, to within the rasteriser's rounding.
constexpr float movedWithin = 1.f / 512;
/// Each picture of a group takes a screenful of memory, and more.
constexpr std::size_t maxGroups = 2;
/// How far beyond the screen a group's picture reaches along the way its pieces move: with the walking berries' camera,
/// at 2 to 3 pixels a frame, a picture lasts about two seconds.
constexpr int groupReach = 256;

/// Whether two pieces may touch a pixel in common. A piece draws only within its bounds; the pixel of allowance keeps
/// rounding from mattering.
bool MayTouch(const Rect& one, const Rect& other) {
    if (one.isEmpty() || other.isEmpty()) return false;
    return one.min.x < other.max.x + 1 && other.min.x < one.max.x + 1 && one.min.y < other.max.y + 1 &&
           other.min.y < one.max.y + 1;
}

/// The part of the area that none of the rectangles covers: their edges cut it into cells, each wholly within one of
/// them or outside all of them.
float UncoveredArea(const Rect& area, std::span<const Rect> over) {
    std::vector<float> xs{area.min.x, area.max.x}, ys{area.min.y, area.max.y};
    for (const Rect& cover : over) {
        xs.insert(xs.end(), {cover.min.x, cover.max.x});
        ys.insert(ys.end(), {cover.min.y, cover.max.y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    float uncovered = 0;
    for (std::size_t x = 0; x + 1 < xs.size(); ++x)
        for (std::size_t y = 0; y + 1 < ys.size(); ++y) {
            const Vec2 middle((xs[x] + xs[x + 1]) / 2, (ys[y] + ys[y + 1]) / 2);
            if (std::ranges::none_of(over, [&](const Rect& cover) { return cover.Contains(middle); }))
                uncovered += (xs[x + 1] - xs[x]) * (ys[y + 1] - ys[y]);
        }
    return uncovered;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    std::uint64_t x = (hash ^ value) + 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

std::uint64_t Bits(Vec2 v) {
    return std::uint64_t(std::bit_cast<std::uint32_t>(v.x)) | std::uint64_t(std::bit_cast<std::uint32_t>(v.y)) << 32;
}

/// The corners of the two triangles from `index` on, in turn round the quad that they make: the corner that the first
/// has alone, then the two that they share, with the second's own between them.
std::optional<std::array<int, 4>> QuadOrder(const DrawList::Command& command, std::size_t index) {
    const std::span<const int> first = std::span(command.indices).subspan(index, 3);
    const std::span<const int> second = std::span(command.indices).subspan(index + 3, 3);
    std::array<int, 4> order{};
    int shared = 0;
    for (int corner = 0; corner < 3; ++corner) {
        if (std::ranges::find(second, first[std::size_t(corner)]) == second.end()) {
            order[0] = first[std::size_t(corner)];
            order[1] = first[std::size_t(corner + 1) % 3];
            order[3] = first[std::size_t(corner + 2) % 3];
        } else
            ++shared;
    }
    if (shared != 2) return {};
    for (const int corner : second)
        if (corner != order[1] && corner != order[3]) order[2] = corner;
    return order;
}

SDL_BlendMode Keeping(MaskSide side) {
    const auto kept = side == MaskSide::Inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, kept,
                                      SDL_BLENDOPERATION_ADD);
}

}

void Painter::Paint(const DrawList& list, SDL_Texture* target) {
    textures.DropUnused();
    squares = (list.screen() + inkTile - 1) / inkTile;
    if (std::exchange(screen, list.screen()) != list.screen()) {
        layers.clear();
        stills.clear();
        lastTraces.clear();
        lastTraceStarts.clear();
        lastHashes.clear();
        lastStillFor.clear();
        groups.clear();
        lastShapes.clear();
    }
    Slice(list);
    HashPieces();
    KeepStill(list, target);
    KeepGroups(list, target);
    FindHidden(list);
    SDL_SetRenderTarget(renderer, target);
    if ((stills.empty() || !stills.front().bottom) && !coversScreen) Clear(list.background());
    DrawPieces(list, 0, pieces.size(), Drawn::All);
    std::swap(traces, lastTraces);
    std::swap(traceStarts, lastTraceStarts);
    std::swap(hashes, lastHashes);
    std::swap(stillFor, lastStillFor);
    std::swap(shapes, lastShapes);
    std::swap(places, lastPlaces);
    lastBackground = list.background();
}

void Painter::Slice(const DrawList& list) {
    pieces.clear();
    traces.clear();
    traceStarts.clear();
    const std::span<const DrawList::Command> commands = list.commands();
    std::uint32_t copies = 0;
    Rect neighbours;
    const DrawList::Command* copiesOf = nullptr;
    const auto trace = [&](const DrawList::Command& command, std::size_t index, bool inMask) {
        if (std::exchange(copiesOf, &command) != &command) {
            copies = command.texture ? textures.Changes(*command.texture) : 0;
            // How a mask is drawn depends on the bounds of what it holds.
            neighbours = inMask ? command.bounds : Neighbours(command);
        }
        Trace made{command.kind,
                   command.side,
                   command.texture.handle(),
                   command.texture ? command.texture->revision() : 0,
                   copies,
                   command.clip,
                   neighbours,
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
                trace(command, index, false);
                Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
                for (int corner = 0; corner < 3; ++corner) {
                    const Vec2 at = command.points[command.indices[index + corner]].position;
                    bounds = bounds.Union({at, at});
                }
                pieces.push_back({.command = i,
                                  .end = i + 1,
                                  .index = index,
                                  .bounds = bounds.Intersection(command.clip),
                                  .clip = command.clip});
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
                for (std::size_t index = 0; index + 2 < step.indices.size(); index += 3) trace(step, index, true);
            else
                trace(step, 0, true);
        } while (depth > 0 && ++end < commands.size());
        pieces.push_back(
            {.command = i, .end = end + 1, .isMask = true, .bounds = command.bounds, .clip = command.clip});
        i = end;
    }
    traceStarts.push_back(traces.size());
    LeaveOutCovered(list);
}

Rect Painter::Neighbours(const DrawList::Command& command) const {
    // Where no triangle of a batch is drawn among reductions, none looks otherwise for what is drawn with it: what else
    // the batch holds may move without making its other triangles change.
    return textures.MayReduce(command) ? command.bounds : Rect{};
}

void Painter::LeaveOutCovered(const DrawList& list) {
    const std::span<const DrawList::Command> commands = list.commands();
    covers.clear();
    coversFrom.clear();
    covered.assign(pieces.size(), false);
    FindBoxes(commands);
    hiddenArea = 0;
    bool any = false;
    // What lies off the screen is not drawn anyway.
    const Rect onScreen = Rect::At(Vec2(0), Vec2(screen));
    const auto hidden = [&](const Rect& bounds) {
        return std::ranges::any_of(
            covers, [&](const Cover& cover) { return Within(bounds.Intersection(onScreen), cover.whole); });
    };
    // From the top down, so that each piece is compared with all that lie over it.
    for (std::size_t i = pieces.size(); i-- > 0;) {
        const Piece& piece = pieces[i];
        const auto leaveOut = [&](std::size_t at) {
            const Vec2 size = glm::max(pieces[at].bounds.Intersection(onScreen).size(), 0.f);
            hiddenArea += size.x * size.y;
            covered[at] = any = true;
        };
        if (hidden(piece.bounds) || (!piece.isMask && piece.bounds.Intersection(onScreen).isEmpty())) {
            leaveOut(i);
            continue;
        }
        if (piece.isMask) continue;
        if (Trim(i)) leaveOut(i);
        if (i == 0) continue;
        const Piece& below = pieces[i - 1];
        if (below.isMask || below.command != piece.command || below.index + 3 != piece.index) continue;
        if (const std::optional<Rect> cover = OpaqueRectangle(commands[piece.command], below.index)) {
            if (hidden(below.bounds) || Trim(i - 1)) leaveOut(i - 1);
            --i;
            AddCover(*cover);
            if (coversFrom.size() < maxCovers * 4) coversFrom.emplace_back(*cover, i);
            continue;
        }
        // A box of a sprite's mesh, in more than two triangles.
        const Box& box = boxes[i];
        if (box.first == none || box.first + 2 > i) continue;
        const std::optional<Rect> cover = OpaqueBox(commands[piece.command], i);
        if (!cover) continue;
        for (std::size_t under = box.first; under < i; ++under)
            if (hidden(pieces[under].bounds) || Trim(under)) leaveOut(under);
        i = box.first;
        AddCover(*cover);
        if (coversFrom.size() < maxCovers * 4) coversFrom.emplace_back(*cover, i);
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
    // Each cover's piece, or the first kept after it, by its place among those kept.
    std::size_t before = 0, at = 0;
    for (auto& [shown, piece] : std::views::reverse(coversFrom)) {
        for (; at < piece; ++at) before += !covered[at];
        piece = before;
    }
}

float Painter::ShownAbove(std::size_t first, const Rect& area) const {
    const Rect within = area.Intersection(Rect::At(Vec2(0), Vec2(screen)));
    if (within.isEmpty()) return 0;
    std::vector<Rect> over;
    for (const auto& [shown, piece] : coversFrom)
        if (piece >= first && shown.Overlaps(within)) over.push_back(shown.Intersection(within));
    return UncoveredArea(within, over);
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
    return OpaqueWithin(command, index, index + 6, corners, box, uv);
}

std::optional<Rect> Painter::OpaqueWithin(const DrawList::Command& command, std::size_t firstIndex,
                                          std::size_t endIndex, std::span<const DrawList::Point* const> corners,
                                          const Rect& box, const Rect& uv) {
    const Rect shown = box.Intersection(command.clip);
    if (shown.isEmpty() || shown.width() * shown.height() < leastCover * float(screen.x) * float(screen.y)) return {};
    if (command.texture.handle().isNull()) return shown;
    if (!command.texture) return {};
    const std::vector<GpuTextures::Run>& runs = textures.Plan(command, firstIndex, endIndex);
    if (runs.size() != 1 || !runs.front().texture) return {};
    if (textures.IsOpaque(*command.texture, uv)) return shown;
    return OpaqueMiddle(command, corners, box, uv);
}

void Painter::FindBoxes(std::span<const DrawList::Command> commands) {
    boxes.assign(pieces.size(), Box{.first = none});
    const auto corner = [&](std::size_t piece, int which) -> const DrawList::Point& {
        const DrawList::Command& command = commands[pieces[piece].command];
        return command.points[std::size_t(command.indices[pieces[piece].index + std::size_t(which)])];
    };
    const auto follows = [&](std::size_t piece) {
        return piece < pieces.size() && !pieces[piece].isMask && pieces[piece].command == pieces[piece - 1].command &&
               pieces[piece].index == pieces[piece - 1].index + 3;
    };
    for (std::size_t first = 0; first < pieces.size();) {
        if (pieces[first].isMask) {
            ++first;
            continue;
        }
        // A box begins with a triangle that has an upright edge at one end of the box: two of its corners on one row,
        // one of them straight above or below the third.
        std::array<const DrawList::Point*, 3> at{&corner(first, 0), &corner(first, 1), &corner(first, 2)};
        std::size_t lone = 3;
        for (std::size_t k = 0; k < 3; ++k)
            if (at[k]->position.y != at[(k + 1) % 3]->position.y && at[k]->position.y != at[(k + 2) % 3]->position.y)
                lone = k;
        const DrawList::Point* const single = lone < 3 ? at[lone] : nullptr;
        const DrawList::Point *standing = nullptr, *leading = nullptr;
        if (single)
            for (std::size_t k = 1; k < 3; ++k) {
                const DrawList::Point* one = at[(lone + k) % 3];
                const DrawList::Point* other = at[(lone + 3 - k) % 3];
                if (one->position.x == single->position.x && other->position.x != single->position.x)
                    standing = one, leading = other;
            }
        if (!standing) {
            ++first;
            continue;
        }
        // Then each triangle takes the next corner along one row or the other, in the same direction, from the
        // corners that the last one reached.
        const float rows[2] = {leading->position.y, single->position.y};
        const float way = leading->position.x > single->position.x ? 1.f : -1.f;
        std::array<const DrawList::Point*, 2> reached{leading, single};
        std::array<const DrawList::Point*, 4> box{single, standing, nullptr, nullptr};
        std::size_t complete = none;
        std::size_t next = first + 1;
        for (; follows(next); ++next) {
            const DrawList::Point* taken = nullptr;
            int row = -1, shared = 0;
            for (int k = 0; k < 3; ++k) {
                const DrawList::Point& point = corner(next, k);
                if (point.position == reached[0]->position || point.position == reached[1]->position) {
                    ++shared;
                    continue;
                }
                taken = &point;
                row = point.position.y == rows[0] ? 0 : point.position.y == rows[1] ? 1 : -1;
            }
            if (shared != 2 || row < 0 || (taken->position.x - reached[std::size_t(row)]->position.x) * way <= 0) break;
            reached[std::size_t(row)] = taken;
            if (reached[0]->position.x == reached[1]->position.x) {
                complete = next;
                box[2] = reached[0], box[3] = reached[1];
            }
        }
        // The triangles walked belong to no box: none of them begins one.
        if (complete == none) {
            first = next;
            continue;
        }
        Rect bounds{Vec2(1e30f), Vec2(-1e30f)}, uv = bounds;
        for (const DrawList::Point* point : box) {
            bounds = bounds.Union({point->position, point->position});
            uv = uv.Union({point->uv, point->uv});
        }
        boxes[complete] = {.first = first, .corners = box, .bounds = bounds, .uv = uv};
        first = complete + 1;
    }
}

std::optional<Rect> Painter::OpaqueBox(const DrawList::Command& command, std::size_t last) {
    const Box& box = boxes[last];
    const std::size_t firstIndex = pieces[box.first].index, endIndex = pieces[last].index + 3;
    for (std::size_t index = firstIndex; index < endIndex; ++index)
        if (command.points[std::size_t(command.indices[index])].color.a != 255) return {};
    return OpaqueWithin(command, firstIndex, endIndex, box.corners, box.bounds, box.uv);
}

std::optional<Rect> Painter::OpaqueMiddle(const DrawList::Command& command,
                                          std::span<const DrawList::Point* const> corners, const Rect& box,
                                          const Rect& uv) {
    // The texture coordinates at the box's corners, from the bottom left, across, and up.
    std::array<std::optional<Vec2>, 4> at{};
    for (const DrawList::Point* corner : corners) {
        const std::size_t which = std::size_t(corner->position.x == box.max.x) + 2 * (corner->position.y == box.max.y);
        if (at[which] && *at[which] != corner->uv) return {};
        at[which] = corner->uv;
    }
    if (!at[0] || !at[1] || !at[2] || !at[3]) return {};
    // Only a texture laid upright, straight or turned a quarter, maps a rectangle of it to one of the screen.
    const Vec2 across = *at[1] - *at[0], up = *at[2] - *at[0];
    if (glm::any(glm::greaterThan(glm::abs(*at[3] - (*at[1] + up)), Vec2(1e-6f)))) return {};
    const bool straight = across.y == 0 && up.x == 0 && across.x != 0 && up.y != 0;
    const bool turned = across.x == 0 && up.y == 0 && across.y != 0 && up.x != 0;
    if (!straight && !turned) return {};
    const Rect part = textures.OpaquePart(*command.texture, uv);
    if (part.isEmpty()) return {};
    const auto onScreen = [&](Vec2 point) {
        const Vec2 along = straight ? (point - *at[0]) / Vec2(across.x, up.y)
                                    : Vec2(point.y - at[0]->y, point.x - at[0]->x) / Vec2(across.y, up.x);
        return box.min + along * box.size();
    };
    const Vec2 one = onScreen(part.min), other = onScreen(part.max);
    const Rect shown = Rect{glm::min(one, other), glm::max(one, other)}.Intersection(box).Intersection(command.clip);
    if (shown.isEmpty() || shown.width() * shown.height() < leastCover * float(screen.x) * float(screen.y)) return {};
    return shown;
}

bool Painter::Trim(std::size_t index) {
    Piece& piece = pieces[index];
    const Rect shown = piece.bounds.Intersection(Rect::At(Vec2(0), Vec2(screen)));
    Rect kept = shown;
    // Covers that together reach across the piece, over one of its ends, hide that end: up to the nearest of their
    // far edges. Twice, as one cut may bring the piece within the reach of others.
    const auto cut = [&](int side, bool low) {
        const int along = 1 - side;
        float reach = kept.min[along], edge = low ? 1e30f : -1e30f;
        for (bool grew = true; grew && reach < kept.max[along];) {
            grew = false;
            for (const Cover& cover : covers) {
                const Rect& hides = cover.whole;
                const bool overEnd = low ? hides.min[side] <= kept.min[side] && hides.max[side] > kept.min[side]
                                         : hides.max[side] >= kept.max[side] && hides.min[side] < kept.max[side];
                if (!overEnd || hides.min[along] > reach || hides.max[along] <= reach) continue;
                reach = hides.max[along];
                edge = low ? std::min(edge, hides.max[side]) : std::max(edge, hides.min[side]);
                grew = true;
            }
        }
        if (reach >= kept.max[along]) (low ? kept.min : kept.max)[side] = edge;
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const int side : {1, 0}) {
            cut(side, true);
            cut(side, false);
        }
    if (kept.isEmpty()) return true;
    const Vec2 before = shown.size(), after = kept.size();
    if (before.x * before.y - after.x * after.y < leastTrim) return false;
    hiddenArea += before.x * before.y - after.x * after.y;
    // Every pixel that the piece draws lies within its bounds, and the rest of them within the covers. Its bounds and
    // its trace stay as they are: a still picture holds it whole, so as to stay right when what lies over it moves.
    piece.clip = kept;
    return false;
}

void Painter::HashPieces() {
    hashes.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::uint64_t hash = pieces[i].isMask;
        for (std::size_t t = traceStarts[i]; t < traceStarts[i + 1]; ++t) {
            const Trace& trace = traces[t];
            hash = Mix(hash, std::uint64_t(trace.kind) | std::uint64_t(trace.side) << 8 |
                                 std::uint64_t(trace.copies & 0xffff) << 16 |
                                 std::uint64_t(std::uint32_t(trace.revision)) << 32);
            hash = Mix(hash, std::uint64_t(trace.texture.slot) | std::uint64_t(trace.texture.generation) << 32);
            for (const Rect& rect : {trace.clip, trace.bounds}) hash = Mix(Mix(hash, Bits(rect.min)), Bits(rect.max));
            for (const DrawList::Point& corner : trace.corners)
                hash = Mix(Mix(Mix(hash, Bits(corner.position)), Bits(corner.uv)),
                           std::bit_cast<std::uint32_t>(corner.color));
        }
        hashes[i] = hash;
    }
    // The same without where the piece lies, to know it again when it has moved.
    shapes.assign(pieces.size(), 0);
    places.assign(pieces.size(), Vec2(0));
    inGroup.assign(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isMask) continue;
        const Trace& trace = traces[traceStarts[i]];
        std::uint64_t shape =
            Mix(std::uint64_t(trace.kind) | std::uint64_t(trace.side) << 8 |
                    std::uint64_t(trace.copies & 0xffff) << 16 | std::uint64_t(std::uint32_t(trace.revision)) << 32,
                std::uint64_t(trace.texture.slot) | std::uint64_t(trace.texture.generation) << 32);
        shape = Mix(Mix(shape, Bits(trace.clip.min)), Bits(trace.clip.max));
        for (const DrawList::Point& corner : trace.corners)
            shape = Mix(Mix(shape, Bits(corner.uv)), std::bit_cast<std::uint32_t>(corner.color));
        shapes[i] = shape | 1; // Never 0, which a mask has.
        places[i] = trace.corners[0].position;
    }
}

bool Painter::SameAsLast(std::size_t piece, std::size_t lastPiece) const {
    if (hashes[piece] != lastHashes[lastPiece]) return false;
    const std::size_t from = traceStarts[piece], to = traceStarts[piece + 1];
    const std::size_t lastFrom = lastTraceStarts[lastPiece], lastTo = lastTraceStarts[lastPiece + 1];
    return to - from == lastTo - lastFrom &&
           std::equal(traces.begin() + std::ptrdiff_t(from), traces.begin() + std::ptrdiff_t(to),
                      lastTraces.begin() + std::ptrdiff_t(lastFrom));
}

void Painter::Align() {
    const std::size_t count = pieces.size(), lastCount = lastHashes.size();
    matched.assign(count, none);
    lastMatched.assign(lastCount, none);
    if (count == 0 || lastCount == 0) return;
    const auto pair = [&](std::size_t piece, std::size_t lastPiece) {
        matched[piece] = lastPiece;
        lastMatched[lastPiece] = piece;
    };

    // Pieces that occur as often in each frame anchor the rest, the first of them now with the first of them then
    // and so on: the most of those pairs that keep their order.
    const auto sortByHash = [](std::vector<std::pair<std::uint64_t, std::size_t>>& sorted,
                               const std::vector<std::uint64_t>& from) {
        sorted.clear();
        for (std::size_t i = 0; i < from.size(); ++i) sorted.emplace_back(from[i], i);
        std::ranges::sort(sorted);
    };
    sortByHash(byHash, hashes);
    sortByHash(lastByHash, lastHashes);
    anchors.clear();
    for (std::size_t n = 0, k = 0; n < count && k < lastCount;) {
        const std::uint64_t hash = byHash[n].first;
        if (lastByHash[k].first != hash) {
            lastByHash[k].first < hash ? ++k : ++n;
            continue;
        }
        std::size_t nowEnd = n, lastEnd = k;
        while (nowEnd < count && byHash[nowEnd].first == hash) ++nowEnd;
        while (lastEnd < lastCount && lastByHash[lastEnd].first == hash) ++lastEnd;
        if (nowEnd - n == lastEnd - k)
            for (; n < nowEnd; ++n, ++k)
                if (SameAsLast(byHash[n].second, lastByHash[k].second))
                    anchors.emplace_back(byHash[n].second, lastByHash[k].second);
        n = nowEnd, k = lastEnd;
    }
    std::ranges::sort(anchors);
    // The longest run of anchors rising in both frames, by patience.
    std::vector<std::size_t> tails, previous(anchors.size(), none);
    for (std::size_t a = 0; a < anchors.size(); ++a) {
        const auto at = std::ranges::lower_bound(tails, anchors[a].second, std::less(),
                                                 [&](std::size_t t) { return anchors[t].second; });
        if (at != tails.begin()) previous[a] = *(at - 1);
        if (at == tails.end())
            tails.push_back(a);
        else
            *at = a;
    }
    for (std::size_t a = tails.empty() ? none : tails.back(); a != none; a = previous[a])
        pair(anchors[a].first, anchors[a].second);

    // Identical neighbours of what is paired, and of either end, pair up too.
    for (std::size_t i = 0, next = 0; i < count; ++i) {
        if (matched[i] != none)
            next = matched[i] + 1;
        else if (next < lastCount && lastMatched[next] == none && SameAsLast(i, next))
            pair(i, next++);
        else
            next = none;
    }
    for (std::size_t i = count, before = lastCount - 1; i-- > 0;) {
        if (matched[i] != none)
            before = matched[i] - 1; // From 0, `none`.
        else if (before != none && lastMatched[before] == none && SameAsLast(i, before))
            pair(i, before--);
        else
            before = none;
    }
    PairWithinRounding();
}

void Painter::PairWithinRounding() {
    const std::size_t count = pieces.size(), lastCount = lastHashes.size();
    lastByShape.clear();
    for (std::size_t j = 0; j < lastCount; ++j)
        if (lastShapes[j] != 0 && lastMatched[j] == none) lastByShape.emplace_back(lastShapes[j], j);
    if (lastByShape.empty()) return;
    std::ranges::sort(lastByShape);
    // Between the pieces paired round it, so that the order is kept.
    std::vector<std::size_t> ceiling(count);
    for (std::size_t i = count, above = lastCount; i-- > 0;) {
        ceiling[i] = above;
        if (matched[i] != none) above = matched[i];
    }
    for (std::size_t i = 0, floor = none; i < count; ++i) {
        if (matched[i] != none) {
            floor = matched[i];
            continue;
        }
        if (shapes[i] == 0) continue;
        const auto alike = std::ranges::equal_range(lastByShape, shapes[i], std::less(),
                                                    &std::pair<std::uint64_t, std::size_t>::first);
        // The command's bounds too: what else the command holds may change how the whole is drawn.
        const auto near = [&](std::size_t j) {
            const Rect &now = traces[traceStarts[i]].bounds, &then = lastTraces[lastTraceStarts[j]].bounds;
            return glm::all(glm::lessThanEqual(glm::max(glm::abs(now.min - then.min), glm::abs(now.max - then.max)),
                                               Vec2(movedWithin)));
        };
        for (const auto& [_, j] : alike) {
            if ((floor != none && j <= floor) || j >= ceiling[i] || lastMatched[j] != none ||
                !SameMoved(i, j, Vec2(0)) || !near(j))
                continue;
            matched[i] = j;
            lastMatched[j] = i;
            floor = j;
            // It keeps the corners it was first seen with, so that what creeps a little each frame is still seen to
            // move.
            traces[traceStarts[i]] = lastTraces[lastTraceStarts[j]];
            hashes[i] = lastHashes[j];
            places[i] = lastPlaces[j];
            break;
        }
    }
}

void Painter::FollowStills(bool sameBackground) {
    std::erase_if(stills, [&](Still& kept) {
        if (kept.bottom && !sameBackground) return true;
        std::size_t previous = none;
        for (std::size_t& member : kept.members) {
            const std::size_t now = member < lastMatched.size() ? lastMatched[member] : none;
            if (now == none || (previous != none && now <= previous)) return true;
            member = previous = now;
        }
        // The bottom picture holds the background, so nothing may come under it.
        if (kept.bottom && kept.members.front() != 0) return true;
        kept.begin = kept.members.front();
        kept.end = kept.members.back() + 1;
        return !OthersCommute(kept.begin, kept.end, kept.members);
    });
}

void Painter::GrowStills() {
    // Growing draws the picture again, so it has to save at least this much more.
    const float least = float(screen.x) * float(screen.y) / 16;
    for (std::size_t k = 0; k < stills.size(); ++k) {
        Still grown = FormRun(stills[k].begin, pieces.size(), steadyForGrowing);
        if (grown.members.empty() || grown.members.size() <= stills[k].members.size()) continue;
        // It takes the place of every picture whose run it reaches into.
        std::size_t last = k;
        float replaced = 0;
        for (; last < stills.size() && stills[last].begin < grown.end; ++last) replaced += stills[last].saving;
        const auto from = stills.begin() + std::ptrdiff_t(k), to = stills.begin() + std::ptrdiff_t(last);
        if (grown.saving < replaced + least || !Affords(grown, from, to)) continue;
        stills.erase(stills.begin() + std::ptrdiff_t(k), stills.begin() + std::ptrdiff_t(last));
        stills.insert(stills.begin() + std::ptrdiff_t(k), std::move(grown));
    }
}

float Painter::PicturePixels(const Still& still) const {
    const SDL_Rect area = CoveringOnScreen(still.bounds);
    return still.bottom ? float(screen.x) * float(screen.y) : float(area.w) * float(area.h);
}

bool Painter::Affords(const Still& run, std::vector<Still>::const_iterator from,
                      std::vector<Still>::const_iterator to) const {
    if (!run.settled) return true;
    float taken = PicturePixels(run);
    for (auto kept = std::as_const(stills).begin(); kept != stills.end(); ++kept)
        if (kept < from || kept >= to) taken += PicturePixels(*kept);
    return taken <= mostSettledScreens * float(screen.x) * float(screen.y);
}

void Painter::KeepWithinMemory() {
    // A picture that saves much may come after one that saves little for its size has taken the memory.
    for (;;) {
        float taken = 0;
        for (const Still& kept : stills) taken += PicturePixels(kept);
        if (taken <= mostSettledScreens * float(screen.x) * float(screen.y)) return;
        const auto least = std::ranges::min_element(stills, [](const Still& one, const Still& other) {
            return std::pair(!one.settled, one.saving) < std::pair(!other.settled, other.saving);
        });
        if (least == stills.end() || !least->settled) return;
        stills.erase(least);
    }
}

bool Painter::OthersCommute(std::size_t begin, std::size_t end, const std::vector<std::size_t>& members) const {
    std::size_t next = 0; // The first member after the piece.
    for (std::size_t i = begin; i < end; ++i) {
        if (members[next] == i) {
            ++next;
            continue;
        }
        for (std::size_t k = next; k < members.size(); ++k)
            if (MayTouch(pieces[i].bounds, pieces[members[k]].bounds)) return false;
    }
    return true;
}

Painter::Still Painter::FormRun(std::size_t first, std::size_t limit, int steady) const {
    Still run{.begin = first, .bounds = {Vec2(1e30f), Vec2(-1e30f)}, .bottom = first == 0};
    float area = 0;
    int steadiest = steadyForGrowing;
    std::vector<Rect> over; // What moves in the run so far, to be drawn over its picture.
    for (std::size_t i = first; i < limit; ++i) {
        const Rect& bounds = pieces[i].bounds;
        if (stillFor[i] < steady) {
            if (over.size() == mostOverStill) break;
            over.push_back(bounds);
            continue;
        }
        if (std::ranges::any_of(over, [&](const Rect& moving) { return MayTouch(moving, bounds); })) break;
        run.members.push_back(i);
        steadiest = std::min(steadiest, stillFor[i]);
        // What a triangle costs drawn directly: only the part that what lies over it leaves.
        const Piece& piece = pieces[i];
        const Vec2 size = glm::max((piece.isMask ? bounds : bounds.Intersection(piece.clip)).size(), 0.f);
        area += size.x * size.y;
        run.bounds = run.bounds.Union(bounds);
    }
    if (run.members.empty()) {
        run.end = first + 1;
        return run;
    }
    run.end = run.members.back() + 1;
    // Laying the picture down costs about a pixel for each that it covers and that what lies over it leaves to show,
    // where drawing what it holds costs one for each pixel of each triangle; the bottom one takes the place of clearing
    // the screen as well. One with alpha is laid only on the squares that hold its ink, which lie within those that its
    // pieces reach into.
    const Vec2 covered = run.bottom ? Vec2(screen) : glm::max(run.bounds.size(), 0.f);
    const float shown = ShownAbove(run.end, run.bottom ? Rect::At(Vec2(0), Vec2(screen)) : run.bounds);
    const float laid = run.bottom ? shown : std::min(shown, SquaresReached(run));
    run.saving = area - laid;
    const float screenful = float(screen.x) * float(screen.y);
    // Not worth drawing aside: a run that may soon change again has to save much, one that has stood still a while
    // only more than it is likely to cost to draw again.
    run.settled = area < 1.5f * std::min(covered.x * covered.y, shown);
    const bool worth = !run.settled || (steadiest >= steadyForGrowing && run.saving >= screenful / 16);
    if (!worth || area < 0.25f * screenful) run.members.clear();
    return run;
}

void Painter::MarkSquares(std::vector<bool>& marks, const SDL_Rect& at) const {
    if (at.w <= 0 || at.h <= 0) return;
    const int right = (at.x + at.w - 1) / inkTile, bottom = (at.y + at.h - 1) / inkTile;
    for (int row = at.y / inkTile; row <= bottom; ++row)
        std::fill_n(marks.begin() + std::ptrdiff_t(row * squares.x + at.x / inkTile), right - at.x / inkTile + 1, true);
}

std::vector<bool> Painter::Reached(const std::vector<std::size_t>& members) const {
    std::vector<bool> reached(std::size_t(squares.x) * std::size_t(squares.y), false);
    for (const std::size_t member : members) MarkSquares(reached, CoveringOnScreen(pieces[member].bounds));
    return reached;
}

float Painter::SquaresReached(const Still& run) const {
    const std::vector<bool> reached = Reached(run.members);
    float area = 0;
    for (int row = 0; row < squares.y; ++row)
        for (int column = 0; column < squares.x; ++column)
            if (reached[std::size_t(row * squares.x + column)])
                area += float(std::min(inkTile, screen.x - column * inkTile)) *
                        float(std::min(inkTile, screen.y - row * inkTile));
    return area;
}

void Painter::KeepStill(const DrawList& list, SDL_Texture* target) {
    // Which pieces are as they were in the last frame.
    const std::size_t count = pieces.size();
    const bool sameBackground = list.background() == lastBackground;
    Align();
    stillFor.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (matched[i] != none) stillFor[i] = lastStillFor[matched[i]] + 1;
    // The background counts as the bottom piece's.
    if (!sameBackground && count > 0) stillFor[0] = 0;
    FollowStills(sameBackground);
    GrowStills();

    // Runs that have stood still for two frames, and that are worth drawing aside, get a picture of their own: the
    // ones that save the most, in place of one that saves less than half as much once all pictures are taken.
    std::vector<Still> runs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count;) {
        while (kept < stills.size() && stills[kept].end <= i) ++kept;
        if (kept < stills.size() && stills[kept].begin <= i) {
            i = stills[kept].end;
            continue;
        }
        const std::size_t limit = kept < stills.size() ? stills[kept].begin : count;
        if (stillFor[i] < 2) {
            ++i;
            continue;
        }
        Still run = FormRun(i, limit, 2);
        // What has stood still a while may make a picture of its own with what still changes now and then left out.
        if (run.members.empty() && stillFor[i] >= steadyForGrowing) {
            Still settled = FormRun(i, limit, steadyForGrowing);
            if (!settled.members.empty()) run = std::move(settled);
        }
        i = run.end;
        if (!run.members.empty()) runs.push_back(std::move(run));
    }
    std::ranges::sort(runs, std::greater(), &Still::saving);
    for (Still& run : runs) {
        if (!Affords(run, stills.begin(), stills.begin())) continue;
        if (stills.size() >= maxStills) {
            const auto least = std::ranges::min_element(stills, std::less(), &Still::saving);
            if (run.saving <= 2 * least->saving) break;
            stills.erase(least);
        }
        stills.insert(std::ranges::upper_bound(stills, run.begin, std::less(), &Still::begin), std::move(run));
    }
    KeepWithinMemory();
    MarkInPictures();

    for (Still& kept : stills) {
        if (kept.made) continue;
        kept.made = true;
        kept.serial = ++drawnStills;
        const SDL_Rect whole{0, 0, screen.x, screen.y};
        kept.area = whole;
        if (const SDL_Rect covered = Covering(kept.bounds); !kept.bottom)
            kept.area = SDL_IntersectRect(&covered, &whole, &kept.area) ? kept.area : SDL_Rect{0, 0, 1, 1};
        if (!kept.bottom) Flatten(list, kept);
        kept.picture = TargetTexture(targets, {kept.area.w, kept.area.h},
                                     kept.bottom ? TargetTexture::Fit::Exactly : TargetTexture::Fit::AtLeast);
        origin = {kept.area.x, kept.area.y};
        SDL_SetTextureScaleMode(kept.picture.get(), SDL_ScaleModeNearest);
        SDL_SetRenderTarget(renderer, kept.picture.get());
        if (kept.bottom) {
            // The bottom run, with the background, covers every pixel.
            Clear(list.background());
            SDL_SetTextureBlendMode(kept.picture.get(), SDL_BLENDMODE_NONE);
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            LayUnder(list, kept);
        }
        DrawPieces(list, kept.begin, kept.end, Drawn::InPicture);
        if (!kept.bottom) {
            FindInk(kept);
            DropIfBlank(kept);
        }
        origin = Size(0);
    }
    targets.LetGo();
    SDL_SetRenderTarget(renderer, target);
}

std::vector<bool> Painter::Busy(std::size_t end, float margin) const {
    std::vector<bool> busy(std::size_t(squares.x) * std::size_t(squares.y), false);
    for (std::size_t i = 0; i < end && i < pieces.size(); ++i) {
        if (inPicture[i] || pieces[i].bounds.isEmpty()) continue;
        // With the pixel that `MayTouch` allows.
        const Rect& bounds = pieces[i].bounds;
        MarkSquares(busy, CoveringOnScreen({bounds.min - margin - 1.f, bounds.max + margin + 1.f}));
    }
    return busy;
}

void Painter::Flatten(const DrawList& list, Still& still) {
    still.flat.clear();
    // A picture that puts down nothing keeps no texture.
    const std::span<const DrawList::Command> commands = list.commands();
    const bool inks = std::ranges::any_of(still.members, [&](std::size_t member) {
        const Piece& piece = pieces[member];
        if (piece.isMask) return true;
        const DrawList::Command& command = commands[piece.command];
        return std::ranges::any_of(std::span(command.indices).subspan(piece.index, 3), [&](int corner) {
            const Pixel& color = command.points[std::size_t(corner)].color;
            return (color.a | color.r | color.g | color.b) != 0;
        });
    });
    if (!inks) return;
    // What sways in place is kept a square off, so that the picture is not drawn again each time it sways.
    const std::vector<bool> busy = Busy(still.begin, inkTile);
    const std::vector<bool> reached = Reached(still.members);
    for (std::size_t square = 0; square < reached.size(); ++square)
        if (reached[square] && !busy[square]) still.flat.push_back(int(square));
    if (still.flat.empty()) return;
    // The pictures under it that show on those squares.
    still.under.clear();
    for (const Still& under : std::span(stills).first(std::size_t(&still - stills.data())))
        if (under.picture && std::ranges::any_of(still.flat, [&](int square) {
                const SDL_Rect at{square % squares.x * inkTile, square / squares.x * inkTile, inkTile, inkTile};
                return SDL_HasIntersection(&at, &under.area) == SDL_TRUE;
            }))
            still.under.push_back(under.serial);
    still.ground = list.background();
    // Over whole squares, so that it hides them whole.
    const int right = std::min((still.area.x + still.area.w + inkTile - 1) / inkTile * inkTile, screen.x);
    const int bottom = std::min((still.area.y + still.area.h + inkTile - 1) / inkTile * inkTile, screen.y);
    still.area.x -= still.area.x % inkTile;
    still.area.y -= still.area.y % inkTile;
    still.area.w = right - still.area.x;
    still.area.h = bottom - still.area.y;
}

void Painter::LayUnder(const DrawList& list, const Still& still) {
    if (still.flat.empty()) return;
    // Neighbours in a row together, and each picture under it at once: the squares do not overlap.
    std::vector<SDL_Rect> parts;
    for (const int square : still.flat) {
        const int column = square % squares.x, row = square / squares.x;
        const SDL_Rect at{column * inkTile, row * inkTile, std::min(inkTile, screen.x - column * inkTile),
                          std::min(inkTile, screen.y - row * inkTile)};
        if (!parts.empty() && parts.back().y == at.y && parts.back().x + parts.back().w == at.x)
            parts.back().w += at.w;
        else
            parts.push_back(at);
    }
    // What the screen shows there before the picture is laid: the background, and the pictures under it laid as they
    // are laid, one for one.
    const std::span<const Still> below = std::span(stills).first(std::size_t(&still - stills.data()));
    if (below.empty() || !below.front().bottom || !below.front().picture) {
        const Pixel ground = Pixel::From(list.background());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, 255);
        for (const SDL_Rect& at : parts) {
            const SDL_Rect into{at.x - still.area.x, at.y - still.area.y, at.w, at.h};
            SDL_RenderFillRect(renderer, &into);
        }
    }
    for (const Still& under : below) {
        if (!under.picture) continue;
        SDL_SetTextureBlendMode(under.picture.get(), under.bottom ? SDL_BLENDMODE_NONE : Over());
        for (const SDL_Rect& at : parts) {
            SDL_Rect part{};
            if (!SDL_IntersectRect(&at, &under.area, &part)) continue;
            const SDL_Rect from{part.x - under.area.x, part.y - under.area.y, part.w, part.h};
            const SDL_Rect to{part.x - still.area.x, part.y - still.area.y, part.w, part.h};
            SDL_RenderCopy(renderer, under.picture.get(), &from, &to);
        }
    }
}

void Painter::DropStaleFlats(const DrawList& list) {
    bool dropped = false;
    for (std::size_t k = 0; k < stills.size();) {
        const Still& still = stills[k];
        bool stale = false;
        if (!still.flat.empty()) {
            const auto below = std::ranges::subrange(stills.begin(), stills.begin() + std::ptrdiff_t(k));
            std::vector<int> under;
            for (const Still& one : below)
                if (one.picture) under.push_back(one.serial);
            const std::vector<bool> busy = Busy(still.begin, 0);
            // A picture that comes to lie under it holds only what was drawn directly, which it was not drawn over.
            stale = std::ranges::any_of(still.under,
                                        [&](int serial) { return std::ranges::find(under, serial) == under.end(); }) ||
                    still.ground != list.background() ||
                    std::ranges::any_of(still.flat, [&](int square) { return busy[std::size_t(square)]; });
        }
        if (!stale) {
            ++k;
            continue;
        }
        stills.erase(stills.begin() + std::ptrdiff_t(k));
        dropped = true;
    }
    if (!dropped) return;
    MarkInPictures();
}

void Painter::MarkInPictures() {
    inPicture.assign(pieces.size(), false);
    for (const Still& kept : stills)
        for (const std::size_t member : kept.members) inPicture[member] = true;
}

void Painter::FindInk(Still& still) {
    still.inks.clear();
    const int width = still.area.w, height = still.area.h;
    // A row of tiles at a time, to keep no screenful of pixels in memory. The tiles are the screen's squares, so that
    // what lies over them can hide them whole.
    std::vector<Pixel> pixels;
    for (int top = -(still.area.y % inkTile); top < height; top += inkTile) {
        const SDL_Rect strip{0, std::max(top, 0), width, std::min(top + inkTile, height) - std::max(top, 0)};
        const int row = (still.area.y + strip.y) / inkTile;
        pixels.resize(std::size_t(strip.w) * std::size_t(strip.h));
        // Unread, it is laid whole.
        const bool read = SDL_RenderReadPixels(renderer, &strip, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                               strip.w * int(sizeof(Pixel))) == 0;
        for (int left = -(still.area.x % inkTile); left < width; left += inkTile) {
            const int x0 = std::max(left, 0), x1 = std::min(left + inkTile, width);
            const int y0 = strip.y, y1 = strip.y + strip.h;
            const int square = row * squares.x + (still.area.x + x0) / inkTile;
            int inkLeft = x1, inkRight = x0, inkTop = y1, inkBottom = y0;
            bool opaque = read;
            for (int y = y0; read && y < y1; ++y) {
                const Pixel* line = pixels.data() + std::size_t(y - y0) * std::size_t(strip.w);
                for (int x = x0; x < x1; ++x) {
                    const Pixel& pixel = line[x];
                    opaque = opaque && pixel.a == 255;
                    // What is added shows with no alpha of its own.
                    if ((pixel.a | pixel.r | pixel.g | pixel.b) == 0) continue;
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
                    inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
                }
            }
            if (opaque || !read)
                still.inks.push_back({square, opaque, {x0, y0, x1 - x0, y1 - y0}});
            else if (inkLeft < inkRight)
                still.inks.push_back({square, false, {inkLeft, inkTop, inkRight - inkLeft, inkBottom - inkTop}});
        }
    }
    still.hidden.clear();
    TileInk(still);
}

void Painter::TileInk(Still& still) {
    still.tiles.clear();
    still.opaque.clear();
    still.translucent.clear();
    // In the picture's own pixels, laid at its place on the screen; its texture may be larger.
    const Size texels = still.picture ? still.picture.size() : Size(still.area.w, still.area.h);
    const auto add = [&](std::vector<int>& indices, int left, int top, int right, int bottom) {
        const int first = int(still.tiles.size());
        for (const auto& [x, y] :
             {std::pair(left, top), std::pair(right, top), std::pair(right, bottom), std::pair(left, bottom)})
            still.tiles.push_back({{float(x + still.area.x), float(y + still.area.y)},
                                   {255, 255, 255, 255},
                                   {float(x) / float(texels.x), float(y) / float(texels.y)}});
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    };
    // Neighbours in a row of the same kind make one quad: many small triangles cost a rasteriser more than it saves on
    // them. Rows come from the top, as the picture is laid.
    struct Run {
        std::vector<int>* kind = nullptr;
        int left = 0, top = 0, right = 0, bottom = 0;
        int square = 0; ///< The last.
    } run;
    const auto close = [&] {
        if (run.kind) add(*run.kind, run.left, run.top, run.right, run.bottom);
        run.kind = nullptr;
    };
    for (const Ink& ink : still.inks) {
        if (!still.hidden.empty() && still.hidden[std::size_t(ink.square)]) {
            close();
            continue;
        }
        std::vector<int>& kind = ink.opaque ? still.opaque : still.translucent;
        const SDL_Rect& at = ink.extent;
        if (run.kind == &kind && ink.square == run.square + 1 && ink.square % squares.x != 0) {
            run.top = std::min(run.top, at.y), run.bottom = std::max(run.bottom, at.y + at.h);
            run.right = at.x + at.w, run.square = ink.square;
            continue;
        }
        close();
        run = {&kind, at.x, at.y, at.x + at.w, at.y + at.h, ink.square};
    }
    close();
}

void Painter::FindHidden(const DrawList& list) {
    DropStaleFlats(list);
    // From the top down: each picture learns what lies over it, and then hides what lies under its opaque squares.
    hidden.assign(std::size_t(squares.x) * std::size_t(squares.y), false);
    shownParts.clear();
    // Of the pieces as they now are, with those hidden left out.
    FindBoxes(list.commands());
    std::size_t upTo = pieces.size();
    for (std::size_t k = stills.size(); k-- > 0;) {
        Still& still = stills[k];
        HideUnderPieces(list, still.begin, upTo);
        for (const Group& group : groups)
            if (group.begin > still.begin && group.begin < upTo) HideUnderGroup(group);
        upTo = still.begin;
        const bool any = std::ranges::any_of(hidden, std::identity());
        if (any || still.leavesOut) {
            still.hidden = hidden;
            still.leavesOut = any;
            if (!still.bottom) TileInk(still);
        }
        for (const Ink& ink : still.inks) {
            const int column = ink.square % squares.x, row = ink.square / squares.x;
            const SDL_Rect& at = ink.extent;
            if (ink.opaque && at.x + still.area.x == column * inkTile && at.y + still.area.y == row * inkTile &&
                at.w == std::min(inkTile, screen.x - column * inkTile) &&
                at.h == std::min(inkTile, screen.y - row * inkTile))
                hidden[std::size_t(ink.square)] = true;
        }
    }
    if (stills.empty() || !stills.front().bottom || !stills.front().leavesOut) return;
    const Still& bottom = stills.front();

    // The squares that show, rows alike taken together.
    std::vector<std::pair<int, int>> runs, above;
    int aboveTop = 0;
    const auto close = [&](int bottom) {
        const int top = aboveTop * inkTile, height = std::min(bottom * inkTile, screen.y) - top;
        for (const auto& [left, right] : above)
            shownParts.push_back({left * inkTile, top, std::min(right * inkTile, screen.x) - left * inkTile, height});
    };
    for (int row = 0; row <= squares.y; ++row) {
        runs.clear();
        for (int column = 0; row < squares.y && column < squares.x;) {
            if (bottom.hidden[std::size_t(row) * std::size_t(squares.x) + std::size_t(column)]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < squares.x &&
                   !bottom.hidden[std::size_t(row) * std::size_t(squares.x) + std::size_t(column)])
                ++column;
            runs.emplace_back(left, column);
        }
        if (row > 0 && runs == above) continue;
        close(row);
        std::swap(above, runs);
        aboveTop = row;
    }
}

void Painter::HideUnderPieces(const DrawList& list, std::size_t first, std::size_t end) {
    const std::span<const DrawList::Command> commands = list.commands();
    for (std::size_t i = first; i < end; ++i) {
        // A box of a sprite's mesh, in more than two triangles, that no picture holds.
        if (const Box& box = boxes[i]; box.first != none && box.first >= first && box.first + 2 <= i &&
                                       std::ranges::none_of(std::views::iota(box.first, i + 1),
                                                            [&](std::size_t under) { return inPicture[under]; }))
            if (const std::optional<Rect> cover = OpaqueBox(commands[pieces[i].command], i)) {
                const float top = float(screen.y) - cover->max.y, bottom = float(screen.y) - cover->min.y;
                Hide({Vec2(cover->min.x, bottom), Vec2(cover->max.x, bottom), Vec2(cover->max.x, top),
                      Vec2(cover->min.x, top)},
                     CoveringOnScreen(commands[pieces[i].command].clip), 0.25f);
            }
        if (i + 1 == end) break;
        const Piece& piece = pieces[i];
        const Piece& next = pieces[i + 1];
        if (inPicture[i] || inPicture[i + 1] || piece.isMask || next.isMask || next.command != piece.command ||
            next.index != piece.index + 3)
            continue;
        // Only a quad as large as a square can hide one.
        const Rect bounds = piece.bounds.Union(next.bounds);
        if (bounds.width() < inkTile || bounds.height() < inkTile) continue;
        const DrawList::Command& command = commands[piece.command];
        if (const std::optional<std::array<Vec2, 4>> quad = OpaqueQuad(command, piece.index)) {
            // The clip as it is drawn with.
            Hide(*quad, CoveringOnScreen(command.clip), 0.25f);
            ++i;
        }
    }
}

void Painter::HideUnderGroup(const Group& group) {
    // Its opaque tiles lie on whole pixels, moved as its pieces have, side by side without overlapping: a square is
    // hidden where those over it add up to all of it. The tiles' rows are the picture's own, not the screen's.
    const Size at(group.area.x + group.moved.x, group.area.y - group.moved.y);
    std::vector<int> covered(hidden.size(), 0);
    for (std::size_t quad = 0; quad + 5 < group.opaque.size(); quad += 6) {
        const SDL_FPoint& one = group.tiles[std::size_t(group.opaque[quad])].position;
        const SDL_FPoint& other = group.tiles[std::size_t(group.opaque[quad + 2])].position;
        const Size low = glm::clamp(Size(std::min(one.x, other.x), std::min(one.y, other.y)) + at, Size(0), screen);
        const Size high = glm::clamp(Size(std::max(one.x, other.x), std::max(one.y, other.y)) + at, Size(0), screen);
        for (int row = low.y / inkTile; row * inkTile < high.y; ++row)
            for (int column = low.x / inkTile; column * inkTile < high.x; ++column) {
                const Size from = glm::max(low, Size(column, row) * inkTile);
                const Size to = glm::min(high, Size(column + 1, row + 1) * inkTile);
                covered[std::size_t(row) * std::size_t(squares.x) + std::size_t(column)] +=
                    (to.x - from.x) * (to.y - from.y);
            }
    }
    for (int row = 0; row < squares.y; ++row)
        for (int column = 0; column < squares.x; ++column) {
            const std::size_t square = std::size_t(row) * std::size_t(squares.x) + std::size_t(column);
            const int area =
                std::min(inkTile, screen.x - column * inkTile) * std::min(inkTile, screen.y - row * inkTile);
            if (covered[square] >= area) hidden[square] = true;
        }
}

std::optional<std::array<Vec2, 4>> Painter::OpaqueQuad(const DrawList::Command& command, std::size_t index) {
    const std::optional<std::array<int, 4>> order = QuadOrder(command, index);
    if (!order) return {};
    std::array<Vec2, 4> quad{}, uv{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const DrawList::Point& point = command.points[std::size_t((*order)[corner])];
        // With alpha multiplied in, full alpha also means the normal blend.
        if (point.color.a != 255) return {};
        quad[corner] = {point.position.x, float(screen.y) - point.position.y};
        uv[corner] = point.uv;
    }
    // Convex, each turn the same way.
    float turns = 0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 along = quad[(corner + 1) % 4] - quad[corner], on = quad[(corner + 2) % 4] - quad[(corner + 1) % 4];
        const float turn = along.x * on.y - along.y * on.x;
        if (turn == 0 || (turns != 0 && (turn > 0) != (turns > 0))) return {};
        turns = turn;
    }
    if (command.texture.handle().isNull()) return quad;
    if (!command.texture) return {};
    const std::vector<GpuTextures::Run>& runs = textures.Plan(command, index, index + 6);
    if (runs.size() != 1 || !runs.front().texture) return {};
    const auto opaque = [&](const std::array<Vec2, 4>& within) {
        Rect box{Vec2(1e30f), Vec2(-1e30f)};
        for (const Vec2& at : within) box = box.Union({at, at});
        return textures.IsOpaque(*command.texture, box);
    };
    if (opaque(uv)) return quad;
    // A picture with soft corners may still be opaque in its middle, where the texture follows the quad evenly: on a
    // parallelogram.
    const auto even = [](const std::array<Vec2, 4>& corners) {
        return glm::all(glm::lessThan(glm::abs(corners[0] + corners[2] - corners[1] - corners[3]), Vec2(1e-3f)));
    };
    if (!even(quad) || !even(uv)) return {};
    const auto inset = [](std::array<Vec2, 4> corners) {
        const Vec2 middle = (corners[0] + corners[2]) / 2.f;
        for (Vec2& corner : corners) corner = middle + (corner - middle) * 0.75f;
        return corners;
    };
    if (!opaque(inset(uv))) return {};
    return inset(quad);
}

void Painter::Hide(const std::array<Vec2, 4>& quad, const SDL_Rect& clip, float margin) {
    Rect box{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2& at : quad) box = box.Union({at, at});
    const float turning = [&] {
        const Vec2 along = quad[1] - quad[0], on = quad[2] - quad[1];
        return along.x * on.y - along.y * on.x > 0 ? 1.f : -1.f;
    }();
    const auto inside = [&](Vec2 at) {
        if (at.x < float(clip.x) || at.y < float(clip.y) || at.x > float(clip.x + clip.w) ||
            at.y > float(clip.y + clip.h))
            return false;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 from = quad[corner], along = quad[(corner + 1) % 4] - from, to = at - from;
            if (turning * (along.x * to.y - along.y * to.x) < margin * glm::length(along)) return false;
        }
        return true;
    };
    const int firstColumn = std::max(0, int(std::ceil(box.min.x / inkTile)));
    const int firstRow = std::max(0, int(std::ceil(box.min.y / inkTile)));
    for (int row = firstRow; row < squares.y && float(row * inkTile) < box.max.y; ++row)
        for (int column = firstColumn; column < squares.x && float(column * inkTile) < box.max.x; ++column) {
            const float left = float(column * inkTile), top = float(row * inkTile);
            const float right = float(std::min((column + 1) * inkTile, screen.x));
            const float bottom = float(std::min((row + 1) * inkTile, screen.y));
            if (inside({left, top}) && inside({right, top}) && inside({right, bottom}) && inside({left, bottom}))
                hidden[std::size_t(row) * std::size_t(squares.x) + std::size_t(column)] = true;
        }
}

void Painter::DropIfBlank(Still& still) {
    if (still.inks.empty()) still.picture = {};
}

void Painter::LayStill(const Still& still) {
    SDL_Texture* picture = still.picture.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    if (still.bottom && !still.leavesOut) {
        CopyAsQuad(renderer, picture, nullptr, nullptr);
        return;
    }
    if (still.bottom) {
        // Copied part by part: laid as triangles with colours, the parts cost the rasteriser more than the whole.
        for (const SDL_Rect& part : shownParts) CopyAsQuad(renderer, picture, &part, &part);
        return;
    }
    const auto lay = [&](const std::vector<int>& indices, SDL_BlendMode blend) {
        if (indices.empty()) return;
        SDL_SetTextureBlendMode(picture, blend);
        Geometry(picture, still.tiles, indices);
    };
    lay(still.opaque, SDL_BLENDMODE_NONE);
    lay(still.translucent, Over());
}

void Painter::DrawPieces(const DrawList& list, std::size_t first, std::size_t end, Drawn drawn) {
    const std::span<const DrawList::Command> commands = list.commands();
    auto nextStill =
        drawn == Drawn::All ? std::ranges::lower_bound(stills, first, std::less(), &Still::begin) : stills.end();
    const auto shown = [&](std::size_t i) {
        return !Grouped(i) && (drawn == Drawn::All || inPicture[i] == (drawn == Drawn::InPicture));
    };
    auto nextGroup =
        drawn == Drawn::InPicture ? groups.end() : std::ranges::lower_bound(groups, first, std::less(), &Group::begin);
    for (std::size_t i = first; i < end;) {
        if (nextGroup != groups.end() && nextGroup->begin == i) LayGroup(*nextGroup++);
        if (nextStill != stills.end() && nextStill->begin == i) {
            LayStill(*nextStill);
            DrawPieces(list, i, nextStill->end, Drawn::OverPicture);
            i = nextStill->end;
            ++nextStill;
            while (nextGroup != groups.end() && nextGroup->begin < i) ++nextGroup;
            continue;
        }
        if (!shown(i)) {
            ++i;
            continue;
        }
        const Piece& piece = pieces[i];
        if (piece.isMask) {
            DrawMask(commands.subspan(piece.command, piece.end - piece.command));
            ++i;
            continue;
        }
        // The triangles that follow in the same command go together, up to the next still picture. A still picture
        // holds its pieces whole.
        const auto clipOf = [&](const Piece& of) {
            return drawn == Drawn::InPicture ? commands[of.command].clip : of.clip;
        };
        const std::size_t stop = nextStill != stills.end() ? std::min(end, nextStill->begin) : end;
        std::size_t last = i;
        while (last + 1 < stop && shown(last + 1) && !pieces[last + 1].isMask &&
               pieces[last + 1].command == piece.command && pieces[last + 1].index == pieces[last].index + 3 &&
               clipOf(pieces[last + 1]) == clipOf(piece))
            ++last;
        DrawTriangles(commands[piece.command], clipOf(piece), piece.index, pieces[last].index + 3);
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
    SDL_Texture* const bottom = SDL_GetRenderTarget(renderer);
    std::vector<const Layer*> below; // What each open mask will be laid onto; null for the bottom.
    const Layer* drawingOn = nullptr;
    for (const DrawList::Command& command : commands) {
        switch (command.kind) {
            using enum DrawList::Command::Kind;
        case Triangles: DrawTriangles(command, command.clip, 0, command.indices.size()); break;
        case BeginMask:
            below.push_back(drawingOn);
            if (layers.size() < below.size()) layers.emplace_back();
            drawingOn = &layers[below.size() - 1].shape;
            BeginLayer(layers[below.size() - 1].shape, command.bounds);
            break;
        case BeginMasked:
            drawingOn = &layers[below.size() - 1].content;
            BeginLayer(layers[below.size() - 1].content, command.bounds);
            break;
        case EndMask:
            CloseMask(layers[below.size() - 1], command, below.back(), bottom);
            drawingOn = below.back();
            below.pop_back();
            break;
        }
    }
}

bool Painter::Trace::operator==(const Trace& other) const {
    return kind == other.kind && side == other.side && texture == other.texture && revision == other.revision &&
           copies == other.copies && clip == other.clip && bounds == other.bounds &&
           std::memcmp(corners.data(), other.corners.data(), sizeof corners) == 0;
}

Bitmap Painter::Capture(const DrawList& list) {
    const TargetTexture target(renderer, list.screen());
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

void Painter::DrawTriangles(const DrawList::Command& command, const Rect& clip, std::size_t firstIndex,
                            std::size_t endIndex) {
    const bool plain = command.texture.handle().isNull();
    if (!plain && !command.texture) return;
    const auto placed = [&](const DrawList::Point& point, Vec2 uv) {
        const auto& [position, _, color] = point;
        return SDL_Vertex{{position.x - float(origin.x), float(screen.y - origin.y) - position.y},
                          {color.r, color.g, color.b, color.a},
                          {uv.x, uv.y}};
    };
    const SDL_Rect area = Covering(clip);
    SDL_RenderSetClipRect(renderer, &area);
    vertices.clear();
    for (const GpuTextures::Run& run : textures.Plan(command, firstIndex, endIndex)) {
        if (!run.texture && !plain) continue;
        const bool apart = run.uvScale != Vec2(1) || run.uvOffset != Vec2(0);
        if (!apart && vertices.empty())
            for (const DrawList::Point& point : command.points) vertices.push_back(placed(point, point.uv));
        for (const Span& span : Spans(command, run)) {
            // What puts down nothing but opaque pixels gives the same pixels unblended, and costs the software
            // rasteriser far less.
            const SDL_BlendMode blend = span.opaque ? SDL_BLENDMODE_NONE : Over();
            if (plain)
                SDL_SetRenderDrawBlendMode(renderer, blend);
            else
                SDL_SetTextureBlendMode(run.texture, blend);
            // What was queued is drawn with the filtering it was queued with.
            if (span.sharp) SDL_RenderFlush(renderer), SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeNearest);
            const auto draw = [&](std::size_t begin, std::size_t end) {
                if (begin == end) return;
                if (!apart) {
                    Geometry(run.texture, vertices, std::span(command.indices).subspan(begin, end - begin));
                    return;
                }
                // A sprite kept apart, in its own texture's coordinates.
                apartVertices.clear();
                for (std::size_t i = begin; i < end; ++i) {
                    const DrawList::Point& point = command.points[command.indices[i]];
                    apartVertices.push_back(placed(point, point.uv * run.uvScale + run.uvOffset));
                }
                Geometry(run.texture, apartVertices, {});
            };
            if (plain || span.opaque || span.sharp) {
                draw(span.begin, span.end);
            } else {
                // A large sprite whose middle is opaque is drawn as its middle, unblended, and the rest round it.
                std::size_t from = span.begin;
                for (std::size_t index = span.begin; index + 6 <= span.end; index += 3)
                    if (SplitOpaqueMiddle(command, run, index)) {
                        draw(from, index);
                        Geometry(run.texture, split, splitRim);
                        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_NONE);
                        Geometry(run.texture, split, splitMiddle);
                        SDL_SetTextureBlendMode(run.texture, Over());
                        from = (index += 3) + 3;
                    }
                draw(from, span.end);
            }
            if (span.sharp) SDL_RenderFlush(renderer), SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
        }
        if (!plain) SDL_SetTextureBlendMode(run.texture, Over());
    }
}

bool Painter::DrawsOpaque(const DrawList::Command& command, std::size_t index) const {
    Rect uv{Vec2(1e30f), Vec2(-1e30f)};
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const DrawList::Point& point = command.points[std::size_t(command.indices[index + corner])];
        // With alpha multiplied in, full alpha also means the normal blend.
        if (point.color.a != 255) return false;
        uv = uv.Union({point.uv, point.uv});
    }
    // Every pixel that filtering reads within the triangle's part of the texture.
    return command.texture.handle().isNull() || textures.IsOpaque(*command.texture, uv);
}

bool Painter::OnWholePixels(const DrawList::Command& command, std::size_t index, const GpuTextures::Run& run,
                            Vec2 texels) {
    // Corners on whole pixels and whole texels, each pixel's middle then falling on a texel's middle where the
    // texture runs along the screen one for one, turned by quarters or mirrored at most: filtering reads that texel
    // alone.
    const auto whole = [](Vec2 at) { return glm::all(glm::lessThan(glm::abs(at - glm::round(at)), Vec2(1e-3f))); };
    std::array<Vec2, 3> at{}, texel{};
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const DrawList::Point& point = command.points[std::size_t(command.indices[index + corner])];
        at[corner] = point.position;
        texel[corner] = (point.uv * run.uvScale + run.uvOffset) * texels;
        if (!whole(at[corner]) || !whole(texel[corner])) return false;
    }
    const glm::mat2 across(at[1] - at[0], at[2] - at[0]), along(texel[1] - texel[0], texel[2] - texel[0]);
    if (std::abs(glm::determinant(across)) < 0.5f) return false;
    const glm::mat2 map = along * glm::inverse(across);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row) {
            const float entry = map[column][row];
            if (std::abs(entry) > 1e-4f && std::abs(std::abs(entry) - 1) > 1e-4f) return false;
        }
    return std::abs(std::abs(glm::determinant(map)) - 1) < 1e-3f;
}

bool Painter::SplitOpaqueMiddle(const DrawList::Command& command, const GpuTextures::Run& run, std::size_t index) {
    // Up to sixteen more triangles and a further call cost about what 7,000 pixels of blended fill do, and a pixel
    // drawn unblended saves some two thirds of one: only a large middle pays.
    constexpr float leastSplit = 16384, leastMiddle = 16384;
    const std::optional<std::array<int, 4>> order = QuadOrder(command, index);
    if (!order) return false;
    std::array<const DrawList::Point*, 4> corners{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        corners[corner] = &command.points[std::size_t((*order)[corner])];
        const Pixel& color = corners[corner]->color;
        const Pixel& firstColor = corners[0]->color;
        if (color.a != 255 || color.r != firstColor.r || color.g != firstColor.g || color.b != firstColor.b)
            return false;
    }
    const auto even = [&](auto of) {
        return glm::all(glm::lessThan(glm::abs(of(0) + of(2) - of(1) - of(3)), Vec2(1e-4f)));
    };
    const auto position = [&](std::size_t corner) { return corners[corner]->position; };
    const auto uv = [&](std::size_t corner) { return corners[corner]->uv; };
    if (!even(position) || !even(uv)) return false;
    const Vec2 across = position(1) - position(0), up = position(3) - position(0);
    const float area = std::abs(across.x * up.y - across.y * up.x);
    if (area < leastSplit) return false;
    // The texture laid upright on the quad, straight or turned a quarter, so that a rectangle of it is one of the quad.
    const Vec2 uvAcross = uv(1) - uv(0), uvUp = uv(3) - uv(0);
    const bool straight = uvAcross.y == 0 && uvUp.x == 0 && uvAcross.x != 0 && uvUp.y != 0;
    const bool turned = uvAcross.x == 0 && uvUp.y == 0 && uvAcross.y != 0 && uvUp.x != 0;
    if (!straight && !turned) return false;
    const Rect box{glm::min(uv(0), uv(2)), glm::max(uv(0), uv(2))};
    const Rect part = textures.OpaquePart(*command.texture, box).Intersection(box);
    if (part.isEmpty()) return false;
    // Where the part's edges lie along the quad's two sides, from 0 to 1.
    const int along = straight ? 0 : 1, other = 1 - along;
    const auto steps = [&](int axis, float start, float length) {
        float one = (part.min[axis] - start) / length, two = (part.max[axis] - start) / length;
        if (one > two) std::swap(one, two);
        return std::array<float, 4>{0, glm::clamp(one, 0.f, 1.f), glm::clamp(two, 0.f, 1.f), 1};
    };
    const std::array<float, 4> s = steps(along, uv(0)[along], uvAcross[along]);
    const std::array<float, 4> t = steps(other, uv(0)[other], uvUp[other]);
    if ((s[2] - s[1]) * (t[2] - t[1]) * area < leastMiddle) return false;
    // Sixteen points, the outer corners the quad's own, so that its edges and its neighbours' stay where they were.
    split.clear();
    const SDL_Color color{corners[0]->color.r, corners[0]->color.g, corners[0]->color.b, 255};
    // Upright to the last bit, each of the nine parts is a rectangle to software OpenGL, as long as its columns and
    // rows, texture coordinates too, are each the same float all along.
    const auto lined = [&](auto of, int axis) {
        return of(0)[axis] == of(3)[axis] && of(1)[axis] == of(2)[axis] && of(0)[1 - axis] == of(1)[1 - axis] &&
               of(3)[1 - axis] == of(2)[1 - axis];
    };
    const bool upright = lined(position, 0) && (straight ? lined(uv, 0) : lined(uv, 1));
    const auto line = [](float from, float to, float step) {
        return step == 0 ? from : step == 1 ? to : from + step * (to - from);
    };
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column) {
            Vec2 at = position(0) + s[column] * across + t[row] * up;
            Vec2 texel = uv(0) + s[column] * uvAcross + t[row] * uvUp;
            if (upright) {
                at = {line(position(0).x, position(1).x, s[column]), line(position(0).y, position(3).y, t[row])};
                texel = straight ? Vec2(line(uv(0).x, uv(1).x, s[column]), line(uv(0).y, uv(3).y, t[row]))
                                 : Vec2(line(uv(0).x, uv(3).x, t[row]), line(uv(0).y, uv(1).y, s[column]));
            } else if ((row == 0 || row == 3) && (column == 0 || column == 3)) {
                const std::size_t corner = row == 0 ? (column == 0 ? 0 : 1) : (column == 0 ? 3 : 2);
                at = position(corner);
                texel = uv(corner);
            }
            texel = texel * run.uvScale + run.uvOffset;
            split.push_back({{at.x - float(origin.x), float(screen.y - origin.y) - at.y}, color, {texel.x, texel.y}});
        }
    splitRim.clear();
    splitMiddle.clear();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (s[std::size_t(column) + 1] <= s[std::size_t(column)] || t[std::size_t(row) + 1] <= t[std::size_t(row)])
                continue;
            const int corner = row * 4 + column;
            std::vector<int>& into = row == 1 && column == 1 ? splitMiddle : splitRim;
            for (const int at : {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4}) into.push_back(at);
        }
    return true;
}

const std::vector<Painter::Span>& Painter::Spans(const DrawList::Command& command, const GpuTextures::Run& run) {
    spans.clear();
    // A further call costs about what this many pixels of blended fill do.
    constexpr float leastApart = 4096;
    const auto area = [&](std::size_t index) {
        const auto at = [&](std::size_t corner) {
            return command.points[std::size_t(command.indices[index + corner])].position;
        };
        const Vec2 one = at(1) - at(0), other = at(2) - at(0);
        return std::abs(one.x * other.y - one.y * other.x) / 2;
    };
    Vec2 texels(0);
    if (run.texture && !run.reduced) {
        Size size;
        if (SDL_QueryTexture(run.texture, nullptr, nullptr, &size.x, &size.y) == 0) texels = Vec2(size);
    }
    // The two triangles of a quad are drawn one way, so that they stay together in one call, a rectangle.
    ways.clear();
    for (std::size_t index = run.begin; index < run.end; index += 3)
        ways.push_back(Span{index, index + 3, DrawsOpaque(command, index),
                            texels.x > 0 && OnWholePixels(command, index, run, texels)});
    const auto corners = [&](std::size_t index) {
        std::array<SDL_FPoint, 3> at{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec2 position = command.points[std::size_t(command.indices[index + corner])].position;
            at[corner] = {position.x, position.y};
        }
        return at;
    };
    for (std::size_t k = 0; k + 1 < ways.size(); ++k)
        if (UprightPair(corners(run.begin + 3 * k), corners(run.begin + 3 * k + 3))) {
            Span &one = ways[k], &other = ways[k + 1];
            one.opaque = other.opaque = one.opaque && other.opaque;
            one.sharp = other.sharp = one.sharp && other.sharp;
            ++k;
        }
    const auto way = [&](std::size_t index) { return ways[(index - run.begin) / 3]; };
    const auto same = [](const Span& one, const Span& other) {
        return one.opaque == other.opaque && one.sharp == other.sharp;
    };
    for (std::size_t index = run.begin; index < run.end;) {
        Span span = way(index);
        float covered = area(index);
        for (span.end = index + 3; span.end < run.end; span.end += 3) {
            if (!same(way(span.end), span)) break;
            covered += area(span.end);
        }
        index = span.end;
        // Too little to be worth a call of its own: it goes with what is drawn as usual.
        if (covered < leastApart) span.opaque = span.sharp = false;
        if (!spans.empty() && same(spans.back(), span))
            spans.back().end = span.end;
        else
            spans.push_back(span);
    }
    return spans;
}

void Painter::BeginLayer(Layer& layer, const Rect& bounds) {
    const SDL_Rect area = CoveringOnScreen(bounds);
    // In steps, so that a mask that moves or grows a little keeps its layer.
    constexpr int step = 64;
    if (!layer.texture || area.w > layer.size.x || area.h > layer.size.y) {
        const Size needed = glm::max(Size(area.w, area.h), layer.size);
        layer.size = glm::min((needed + step - 1) / step * step, screen);
        // The smaller one goes first, so that the two do not stand at once.
        layer.texture = {};
        layer.texture = TargetTexture(renderer, layer.size);
    }
    layer.origin = {std::min(area.x, screen.x - layer.size.x), std::min(area.y, screen.y - layer.size.y)};
    SDL_SetRenderTarget(renderer, layer.texture.get());
    UseLayer(layer);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &area);
}

void Painter::UseLayer(const Layer& layer) {
    const SDL_Rect view{-layer.origin.x, -layer.origin.y, screen.x, screen.y};
    SDL_RenderSetViewport(renderer, &view);
}

void Painter::CloseMask(const MaskLayers& mask, const DrawList::Command& command, const Layer* below,
                        SDL_Texture* bottom) {
    const SDL_Rect area = CoveringOnScreen(command.bounds);
    const auto within = [&](const Layer& layer) {
        return SDL_Rect{area.x - layer.origin.x, area.y - layer.origin.y, area.w, area.h};
    };
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(mask.shape.texture.get(), Keeping(command.side));
    const SDL_Rect shape = within(mask.shape), content = within(mask.content);
    CopyAsQuad(renderer, mask.shape.texture.get(), &shape, &area);
    SDL_SetRenderTarget(renderer, below ? below->texture.get() : bottom);
    if (below) UseLayer(*below);
    SDL_RenderSetClipRect(renderer, nullptr);
    CopyAsQuad(renderer, mask.content.texture.get(), &content, &area);
}

void Painter::DrawMask(std::span<const DrawList::Command> commands) {
    using enum DrawList::Command::Kind;
    std::size_t masked = 0;
    for (std::size_t i = 1; i + 1 < commands.size(); ++i) {
        if (commands[i].kind == BeginMask) return Draw(commands);
        if (commands[i].kind == BeginMasked) masked = i;
    }
    if (masked == 0) return Draw(commands);
    const std::span<const DrawList::Command> shape = commands.subspan(1, masked - 1);
    const MaskSide side = commands.back().side;
    // Each triangle shown is compared with each of the shape's: beyond this many pairs, it is not worth the look.
    constexpr std::size_t mostCompared = 16384;
    std::size_t shown = 0, shaping = 0;
    for (const DrawList::Command& command : shape) shaping += command.indices.size() / 3;
    for (const DrawList::Command& command : commands.subspan(masked + 1)) shown += command.indices.size() / 3;
    if (shown * shaping > mostCompared) return Draw(commands);
    Rect shapeBounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const DrawList::Command& command : shape)
        shapeBounds = shapeBounds.Union(command.bounds.Intersection(command.clip));
    // Each command of what shows through, drawn directly or through the layers. It is drawn whole either way: the
    // copy of its texture that it is drawn from, with reductions or not, is chosen for all of its triangles together.
    struct Part {
        std::size_t command = 0;
        Rect bounds;
        bool direct = true;
    };
    std::vector<Part> parts;
    for (std::size_t c = masked + 1; c + 1 < commands.size(); ++c) {
        const DrawList::Command& command = commands[c];
        Part part{.command = c, .bounds = {Vec2(1e30f), Vec2(-1e30f)}};
        for (std::size_t index = 0; index + 2 < command.indices.size(); index += 3) {
            Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
            for (int corner = 0; corner < 3; ++corner) {
                const Vec2 at = command.points[std::size_t(command.indices[index + std::size_t(corner)])].position;
                bounds = bounds.Union({at, at});
            }
            bounds = bounds.Intersection(command.clip);
            if (bounds.isEmpty()) continue;
            part.bounds = part.bounds.Union(bounds);
            if (!part.direct) continue;
            // A pixel of allowance, as what a triangle draws lies within its bounds.
            const bool apart = !MayTouch(bounds, shapeBounds);
            part.direct =
                side == MaskSide::Inside ? !apart && SolidUnder(shape, {bounds.min - 1.f, bounds.max + 1.f}) : apart;
        }
        if (!part.bounds.isEmpty()) parts.push_back(part);
    }
    // What goes through the layers is drawn after what is drawn directly: what touches any of it, after it, goes
    // through them too.
    Rect cut{Vec2(1e30f), Vec2(-1e30f)};
    std::vector<Rect> through;
    for (Part& part : parts) {
        if (part.direct)
            part.direct =
                std::ranges::none_of(through, [&](const Rect& earlier) { return MayTouch(earlier, part.bounds); });
        if (part.direct) continue;
        through.push_back(part.bounds);
        cut = cut.Union(part.bounds);
    }
    const auto drawParts = [&](bool direct) {
        for (const Part& part : parts)
            if (part.direct == direct) {
                const DrawList::Command& command = commands[part.command];
                DrawTriangles(command, command.clip, 0, command.indices.size());
            }
    };
    drawParts(true);
    cut = cut.Intersection(commands.back().bounds);
    if (cut.isEmpty()) return;
    // The layers only as large as what goes through them: nothing outside it is laid.
    SDL_Texture* const bottom = SDL_GetRenderTarget(renderer);
    if (layers.empty()) layers.emplace_back();
    MaskLayers& mask = layers.front();
    BeginLayer(mask.shape, cut);
    for (const DrawList::Command& command : shape)
        if (const Rect clip = command.clip.Intersection(cut); !clip.isEmpty())
            DrawTriangles(command, clip, 0, command.indices.size());
    BeginLayer(mask.content, cut);
    drawParts(false);
    DrawList::Command end{.kind = EndMask, .bounds = cut, .clip = commands.back().clip, .side = side};
    CloseMask(mask, end, nullptr, bottom);
}

bool Painter::SolidUnder(std::span<const DrawList::Command> shape, const Rect& area) {
    const std::array<Vec2, 4> corners{area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
    std::vector<Rect> parts; // Of the area, each under an upright quad that is opaque there.
    for (const DrawList::Command& command : shape) {
        if (command.kind != DrawList::Command::Kind::Triangles || !Within(area, command.clip)) continue;
        // Planned whole, as it is drawn: what the command shrinks most decides the copy and its reductions.
        bool planned = false;
        if (command.texture) {
            const std::vector<GpuTextures::Run>& runs = textures.Plan(command, 0, command.indices.size());
            planned = runs.size() == 1 && runs.front().texture;
        }
        for (std::size_t index = 0; index + 6 <= command.indices.size(); index += 3) {
            const std::optional<std::array<int, 4>> order = QuadOrder(command, index);
            if (!order) continue;
            std::array<const DrawList::Point*, 4> quad{};
            for (std::size_t corner = 0; corner < 4; ++corner)
                quad[corner] = &command.points[std::size_t((*order)[corner])];
            Rect reach{Vec2(1e30f), Vec2(-1e30f)};
            for (const DrawList::Point* point : quad) reach = reach.Union({point->position, point->position});
            if (!reach.Overlaps(area)) continue;
            // With alpha multiplied in, full alpha also means the normal blend.
            if (std::ranges::any_of(quad, [](const DrawList::Point* point) { return point->color.a != 255; })) continue;
            // A parallelogram, on the screen and in its texture, maps one to the other evenly.
            const Vec2 across = quad[1]->position - quad[0]->position, up = quad[3]->position - quad[0]->position;
            const Vec2 uvAcross = quad[1]->uv - quad[0]->uv, uvUp = quad[3]->uv - quad[0]->uv;
            if (glm::any(
                    glm::greaterThan(glm::abs(quad[2]->position - quad[0]->position - across - up), Vec2(1e-3f))) ||
                glm::any(glm::greaterThan(glm::abs(quad[2]->uv - quad[0]->uv - uvAcross - uvUp), Vec2(1e-6f))))
                continue;
            const float determinant = across.x * up.y - across.y * up.x;
            if (std::abs(determinant) < 1e-3f) continue;
            // Where each corner of the area lies along the quad's two sides, from 0 to 1 within it.
            Rect uv{Vec2(1e30f), Vec2(-1e30f)};
            bool inside = true;
            for (const Vec2& at : corners) {
                const Vec2 to = at - quad[0]->position;
                const Vec2 along((to.x * up.y - to.y * up.x) / determinant,
                                 (across.x * to.y - across.y * to.x) / determinant);
                inside = inside && glm::all(glm::greaterThanEqual(along, Vec2(0))) &&
                         glm::all(glm::lessThanEqual(along, Vec2(1)));
                const Vec2 texel = quad[0]->uv + along.x * uvAcross + along.y * uvUp;
                uv = uv.Union({texel, texel});
            }
            const auto opaque = [&](const Rect& within) {
                if (command.texture.handle().isNull()) return true;
                if (!command.texture) return false;
                return planned && textures.IsOpaque(*command.texture, within);
            };
            if (inside && opaque(uv)) return true;
            // An upright quad may cover a part of the area, and others the rest, as the slices of a sprite do.
            const bool turned = across.x == 0 && up.y == 0;
            if (!turned && (across.y != 0 || up.x != 0)) continue;
            const Rect box = Rect{quad[0]->position, quad[0]->position}.Union({quad[2]->position, quad[2]->position});
            const Rect part = box.Intersection(area);
            if (part.isEmpty()) continue;
            const auto texel = [&](Vec2 at) {
                const Vec2 to = at - quad[0]->position;
                if (turned) return quad[0]->uv + to.y / across.y * uvAcross + to.x / up.x * uvUp;
                return quad[0]->uv + to.x / across.x * uvAcross + to.y / up.y * uvUp;
            };
            const Vec2 one = texel(part.min), other = texel(part.max);
            if (opaque({glm::min(one, other), glm::max(one, other)})) parts.push_back(part);
        }
    }
    return UncoveredArea(area, parts) == 0;
}

void Painter::Geometry(SDL_Texture* texture, std::span<const SDL_Vertex> corners, std::span<const int> indices) {
    PairUp(corners, indices, paired);
    if (paired.empty()) return;
    SDL_RenderGeometry(renderer, texture, corners.data(), int(corners.size()), paired.data(), int(paired.size()));
}

SDL_Rect Painter::CoveringOnScreen(const Rect& rect) const {
    const SDL_Rect covering = Covering(rect), whole{0, 0, screen.x, screen.y};
    SDL_Rect area{0, 0, 0, 0};
    SDL_IntersectRect(&covering, &whole, &area);
    return area;
}

SDL_Rect Painter::Covering(const Rect& rect) const {
    // The allowance keeps rounding in a transform from costing a whole further row of pixels.
    const Size first = glm::floor(rect.min + 0.01f), last = glm::ceil(rect.max - 0.01f);
    return {first.x - origin.x, screen.y - last.y - origin.y, last.x - first.x, last.y - first.y};
}

bool Painter::SameMoved(std::size_t piece, std::size_t lastPiece, Vec2 by) const {
    if (shapes[piece] != lastShapes[lastPiece]) return false;
    const std::size_t from = traceStarts[piece], to = traceStarts[piece + 1];
    const std::size_t lastFrom = lastTraceStarts[lastPiece], lastTo = lastTraceStarts[lastPiece + 1];
    if (to - from != 1 || lastTo - lastFrom != 1) return false;
    const Trace& now = traces[from];
    const Trace& then = lastTraces[lastFrom];
    const auto near = [&](Vec2 at, Vec2 last) {
        return glm::all(glm::lessThanEqual(glm::abs(at - by - last), Vec2(movedWithin)));
    };
    // A triangle is drawn from its corners within its clip; its command's bounds, which hold its neighbours too and are
    // cut by the screen, do not matter to it.
    if (now.kind != then.kind || now.side != then.side || now.texture != then.texture ||
        now.revision != then.revision || now.copies != then.copies || now.clip != then.clip)
        return false;
    for (std::size_t corner = 0; corner < now.corners.size(); ++corner) {
        const DrawList::Point& at = now.corners[corner];
        const DrawList::Point& last = then.corners[corner];
        if (at.uv != last.uv || at.color != last.color || !near(at.position, last.position)) return false;
    }
    return true;
}

void Painter::MatchMoved() {
    const std::size_t count = pieces.size(), lastCount = lastShapes.size();
    movedFrom.assign(count, none);
    movedBy.assign(count, Size(0));
    lastMovedTo.assign(lastCount, none);
    if (count == 0 || lastCount == 0) return;
    // What is as it was has moved by nothing: a group goes on through a frame in which it stands still.
    for (std::size_t i = 0; i < count; ++i)
        if (shapes[i] != 0 && matched[i] != none) {
            movedFrom[i] = matched[i];
            lastMovedTo[matched[i]] = i;
        }
    lastByShape.clear();
    for (std::size_t j = 0; j < lastCount; ++j)
        if (lastShapes[j] != 0 && lastMatched[j] == none) lastByShape.emplace_back(lastShapes[j], j);
    std::ranges::sort(lastByShape);
    const auto candidates = [&](std::size_t i) {
        return std::ranges::equal_range(lastByShape, shapes[i], std::less(),
                                        &std::pair<std::uint64_t, std::size_t>::first);
    };
    const auto whole = [](Vec2 by) -> std::optional<Size> {
        const Vec2 rounded = glm::round(by);
        if (glm::any(glm::greaterThan(glm::abs(by - rounded), Vec2(movedWithin)))) return {};
        return Size(rounded);
    };
    // The moves that most pieces could have made: many pieces look alike, so each one votes for a few.
    std::vector<std::pair<Size, int>> votes;
    for (std::size_t i = 0; i < count; ++i) {
        if (shapes[i] == 0 || matched[i] != none) continue;
        int tried = 0;
        for (const auto& [_, j] : candidates(i)) {
            if (++tried > 8) break;
            const std::optional<Size> by = whole(places[i] - lastPlaces[j]);
            if (!by) continue;
            const auto vote = std::ranges::find(votes, *by, &std::pair<Size, int>::first);
            if (vote == votes.end())
                votes.emplace_back(*by, 1);
            else
                ++vote->second;
        }
    }
    std::ranges::sort(votes, std::greater(), &std::pair<Size, int>::second);
    if (votes.size() > maxGroups) votes.resize(maxGroups);
    for (const auto& [by, _] : votes)
        for (std::size_t i = 0; i < count; ++i) {
            if (shapes[i] == 0 || matched[i] != none || movedFrom[i] != none) continue;
            for (const auto& [__, j] : candidates(i))
                if (lastMovedTo[j] == none && SameMoved(i, j, Vec2(by))) {
                    movedFrom[i] = j;
                    movedBy[i] = by;
                    lastMovedTo[j] = i;
                    break;
                }
        }
}

void Painter::FollowGroups() {
    std::erase_if(groups, [&](Group& group) {
        std::size_t previous = none;
        // As the first member still there has moved.
        const auto there = std::ranges::find_if(group.members, [&](std::size_t member) {
            return member < lastMovedTo.size() && lastMovedTo[member] != none;
        });
        if (there == group.members.end()) return true;
        const Size by = movedBy[lastMovedTo[*there]];
        std::size_t kept = 0;
        for (std::size_t k = 0; k < group.members.size(); ++k) {
            const std::size_t member = group.members[k];
            const std::size_t now = member < lastMovedTo.size() ? lastMovedTo[member] : none;
            // What has moved off the screen is left out of the frame, and lies off it in the picture too.
            if (now == none && GoneOff(member, by)) continue;
            if (now == none || movedBy[now] != by || inPicture[now] || (previous != none && now <= previous))
                return true;
            group.members[kept] = previous = now;
            group.places[kept++] = group.places[k];
        }
        if (kept == 0) return true;
        group.members.resize(kept);
        group.places.resize(kept);
        group.moved += by;
        if (glm::any(glm::lessThan(group.moved, group.least)) || glm::any(glm::greaterThan(group.moved, group.most)))
            return true;
        // Against where they were drawn, so that what creeps a little each frame is not lost.
        for (std::size_t k = 0; k < group.members.size(); ++k)
            if (glm::any(glm::greaterThan(glm::abs(places[group.members[k]] - Vec2(group.moved) - group.places[k]),
                                          Vec2(movedWithin))))
                return true;
        group.begin = group.members.front();
        group.end = group.members.back() + 1;
        return !OthersCommute(group.begin, group.end, group.members);
    });
    std::ranges::sort(groups, std::less(), &Group::begin);
}

bool Painter::GoneOff(std::size_t lastPiece, Size by) const {
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (std::size_t t = lastTraceStarts[lastPiece]; t < lastTraceStarts[lastPiece + 1]; ++t)
        for (const DrawList::Point& corner : lastTraces[t].corners) {
            const Vec2 at = corner.position + Vec2(by);
            bounds = bounds.Union({at, at});
        }
    // As `Trim` leaves it out.
    return bounds.Intersection(Rect::At(Vec2(0), Vec2(screen))).isEmpty();
}

Painter::Group Painter::FormGroup(std::size_t first, const DrawList& list) const {
    const std::span<const DrawList::Command> commands = list.commands();
    const Rect onScreen = Rect::At(Vec2(0), Vec2(screen));
    const Size by = movedBy[first];
    Group group{.begin = first};
    std::vector<Rect> between; // What the group's picture does not hold, drawn over it.
    float area = 0;
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // Only what no clip narrows can be drawn beyond the screen, for it to come in as it moves.
        const bool member =
            movedFrom[i] != none && movedBy[i] == by && !inPicture[i] && Within(onScreen, commands[piece.command].clip);
        if (!member) {
            if (between.size() == mostOverStill) break;
            between.push_back(piece.bounds);
            continue;
        }
        if (std::ranges::any_of(between, [&](const Rect& other) { return MayTouch(other, piece.bounds); })) break;
        group.members.push_back(i);
        group.places.push_back(places[i]);
        const Vec2 size = glm::max(piece.bounds.Intersection(piece.clip).size(), 0.f);
        area += size.x * size.y;
        bounds = bounds.Union(piece.bounds);
    }
    group.end = group.members.empty() ? first + 1 : group.members.back() + 1;
    // Laying the picture costs about a pixel for each that it covers on the screen, drawing its pieces one for each
    // pixel of each.
    const Vec2 covered = glm::max(bounds.Intersection(onScreen).size(), 0.f);
    if (area < 1.5f * covered.x * covered.y || area < 0.25f * float(screen.x) * float(screen.y)) group.members.clear();
    // Room for going on the same way: the picture reaches beyond the screen on the side that its pieces come in from.
    group.least = glm::min(glm::sign(by), Size(0)) * groupReach;
    group.most = glm::max(glm::sign(by), Size(0)) * groupReach;
    return group;
}

void Painter::KeepGroups(const DrawList& list, SDL_Texture* target) {
    MatchMoved();
    FollowGroups();
    std::vector<Group> formed;
    std::vector<bool> replaced(groups.size(), false);
    std::size_t kept = 0, left = groups.size();
    for (std::size_t i = 0; i < pieces.size() && left + formed.size() < maxGroups;) {
        while (kept < groups.size() && groups[kept].end <= i) ++kept;
        if (kept < groups.size() && groups[kept].begin <= i) {
            i = groups[kept].end;
            continue;
        }
        // What stands still is the still pictures' to take.
        if (movedFrom[i] == none || inPicture[i] || movedBy[i] == Size(0)) {
            ++i;
            continue;
        }
        Group group = FormGroup(i, list);
        // One that would reach into a kept group's run is left out, unless it holds all of that group: what has
        // come to move with a group before its first piece then joins it, in one picture.
        const std::size_t taken = TakesIn(group, kept);
        if (group.members.empty() || taken == none) {
            ++i;
            continue;
        }
        for (std::size_t k = kept; k < taken; ++k) replaced[k] = true;
        left -= taken - kept;
        i = group.end;
        formed.push_back(std::move(group));
    }
    for (std::size_t k = groups.size(); k-- > 0;)
        if (replaced[k]) groups.erase(groups.begin() + std::ptrdiff_t(k));
    for (Group& group : formed) {
        MakeGroup(list, group);
        groups.insert(std::ranges::upper_bound(groups, group.begin, std::less(), &Group::begin), std::move(group));
    }
    for (const Group& group : groups)
        for (const std::size_t member : group.members) inGroup[member] = true;
    targets.LetGo();
    SDL_SetRenderTarget(renderer, target);
}

std::size_t Painter::TakesIn(const Group& group, std::size_t kept) const {
    std::size_t last = kept;
    for (; last < groups.size() && groups[last].begin < group.end; ++last)
        if (!std::ranges::includes(group.members, groups[last].members)) return none;
    return last;
}

void Painter::MakeGroup(const DrawList& list, Group& group) {
    const std::span<const DrawList::Command> commands = list.commands();
    // All that the members hold, beyond the screen too, within the reach of their moving.
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const std::size_t member : group.members) {
        const std::size_t at = traceStarts[member];
        for (const DrawList::Point& corner : traces[at].corners)
            bounds = bounds.Union({corner.position, corner.position});
    }
    // The screen, at every move that the group may make, in where its pieces lie now.
    const Rect reach{-Vec2(group.most), Vec2(screen - group.least)};
    const Rect drawn = bounds.Intersection(reach);
    const Size first = glm::floor(drawn.min), last = glm::ceil(drawn.max);
    group.area = {first.x, screen.y - last.y, std::max(last.x - first.x, 1), std::max(last.y - first.y, 1)};
    group.moved = Size(0);
    group.picture = TargetTexture(targets, {group.area.w, group.area.h}, TargetTexture::Fit::Exactly);
    ++drawnGroups;
    SDL_SetTextureScaleMode(group.picture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(group.picture.get(), Over());
    SDL_SetRenderTarget(renderer, group.picture.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    origin = {group.area.x, group.area.y};
    for (std::size_t k = 0; k < group.members.size();) {
        // The members that follow in one command go together.
        const Piece& piece = pieces[group.members[k]];
        std::size_t last = k;
        while (last + 1 < group.members.size() && group.members[last + 1] == group.members[last] + 1 &&
               pieces[group.members[last + 1]].command == piece.command &&
               pieces[group.members[last + 1]].index == pieces[group.members[last]].index + 3)
            ++last;
        DrawTriangles(commands[piece.command], reach, piece.index, pieces[group.members[last]].index + 3);
        k = last + 1;
    }
    origin = Size(0);
    FindGroupInk(group);
}

void Painter::FindGroupInk(Group& group) {
    group.tiles.clear();
    group.opaque.clear();
    group.translucent.clear();
    const int width = group.area.w, height = group.area.h;
    const Size texels = group.picture.size();
    const auto add = [&](std::vector<int>& indices, int left, int top, int right, int bottom) {
        const int first = int(group.tiles.size());
        for (const auto& [x, y] :
             {std::pair(left, top), std::pair(right, top), std::pair(right, bottom), std::pair(left, bottom)})
            group.tiles.push_back(
                {{float(x), float(y)}, {255, 255, 255, 255}, {float(x) / float(texels.x), float(y) / float(texels.y)}});
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    };
    std::vector<Pixel> pixels;
    for (int top = 0; top < height; top += inkTile) {
        const SDL_Rect strip{0, top, width, std::min(inkTile, height - top)};
        pixels.resize(std::size_t(strip.w) * std::size_t(strip.h));
        if (SDL_RenderReadPixels(renderer, &strip, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                 strip.w * int(sizeof(Pixel))) != 0) {
            // Unread, it is laid whole.
            add(group.translucent, 0, top, width, top + strip.h);
            continue;
        }
        // Squares side by side of the same kind make one quad.
        std::vector<int>* kind = nullptr;
        int from = 0;
        for (int left = 0; left < width + inkTile; left += inkTile) {
            std::vector<int>* now = nullptr;
            if (left < width) {
                bool any = false, opaque = true;
                for (int y = 0; y < strip.h; ++y) {
                    const Pixel* line = pixels.data() + std::size_t(y) * std::size_t(strip.w);
                    for (int x = left; x < std::min(left + inkTile, width); ++x) {
                        any = any || line[x].a != 0;
                        opaque = opaque && line[x].a == 255;
                    }
                }
                if (any) now = opaque ? &group.opaque : &group.translucent;
            }
            if (now == kind) continue;
            if (kind) add(*kind, from, top, std::min(left, width), top + strip.h);
            kind = now;
            from = left;
        }
    }
}

void Painter::LayGroup(const Group& group) {
    SDL_RenderSetClipRect(renderer, nullptr);
    const Vec2 at(float(group.area.x + group.moved.x), float(group.area.y - group.moved.y));
    apartVertices.assign(group.tiles.begin(), group.tiles.end());
    for (SDL_Vertex& corner : apartVertices) corner.position = {corner.position.x + at.x, corner.position.y + at.y};
    const auto lay = [&](const std::vector<int>& indices, SDL_BlendMode blend) {
        if (indices.empty()) return;
        SDL_SetTextureBlendMode(group.picture.get(), blend);
        Geometry(group.picture.get(), apartVertices, indices);
    };
    lay(group.opaque, SDL_BLENDMODE_NONE);
    lay(group.translucent, Over());
}

}
