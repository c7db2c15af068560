#include "bake/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <numbers>
#include <optional>

namespace Bake {
namespace {

/// Less than this left out, and the rectangle is as cheap to draw. Without a GPU a triangle costs about what blending
/// 300 pixels of the screen does, some 500 of a page drawn at two thirds of its size.
constexpr double leastSaving = 0.15;
/// What a box of its own adds: its two, and as many again where its neighbours meet it.
constexpr double newBoxTriangles = 4;

/// Columns from `begin` up to `end`.
struct Span {
    int begin = 0, end = 0;
    bool operator==(const Span&) const = default;
};

struct Box {
    Span across;
    int top = 0, bottom = 0;
    long long area() const { return (long long)(across.end - across.begin) * (bottom - top); }
};

/// Rows are taken together in bands of `bandHeight`, and spans widened to whole `steps`: coarser gives fewer boxes.
struct Grain {
    int bandHeight, step;
};
constexpr Grain grains[] = {{8, 4}, {16, 8}, {32, 16}, {64, 32}};

/// The inked runs of each row of the bitmap, in columns of the drawn rectangle.
std::vector<std::vector<Span>> InkedRuns(const Bitmap& bitmap, int margin) {
    std::vector<std::vector<Span>> rows(size_t(bitmap.size.y));
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.alpha(x, y) == 0) continue;
            std::vector<Span>& runs = rows[size_t(y)];
            if (!runs.empty() && runs.back().end == x + margin)
                ++runs.back().end;
            else
                runs.push_back({x + margin, x + margin + 1});
        }
    return rows;
}

/// The columns of the rows from `top` to `bottom` of the drawn rectangle that lie within reach of ink, in whole steps,
/// with narrow gaps closed.
std::vector<Span> SpansOfBand(const std::vector<std::vector<Span>>& inked, int margin, int top, int bottom, int width,
                              int step, int meshReach) {
    std::vector<int> change(size_t(width) + 1);
    const int first = std::max(0, top - margin - meshReach);
    const int last = std::min(int(inked.size()), bottom - margin + meshReach);
    for (int y = first; y < last; ++y)
        for (const Span& run : inked[size_t(y)]) {
            ++change[size_t(std::max(0, run.begin - meshReach))];
            --change[size_t(std::min(width, run.end + meshReach))];
        }
    std::vector<Span> spans;
    for (int x = 0, depth = 0; x < width; ++x) {
        const bool inside = depth > 0;
        depth += change[size_t(x)];
        if (depth > 0 && !inside) spans.push_back({x, x + 1});
        if (depth > 0) spans.back().end = x + 1;
    }
    std::vector<Span> widened;
    for (Span span : spans) {
        span = {span.begin / step * step, std::min(width, (span.end + step - 1) / step * step)};
        // Within two steps the gap's triangles would cost more than its pixels.
        if (!widened.empty() && span.begin - widened.back().end < 2 * step)
            widened.back().end = span.end;
        else
            widened.push_back(span);
    }
    return widened;
}

bool Overlap(const Span& a, const Span& b) {
    return a.begin < b.end && b.begin < a.end;
}

/// Whether a box may be widened to `across` down to `bottom`: it must keep clear of every other box beside it and of
/// the band's other spans, or their corners would fall on its edges.
bool MayWiden(const std::vector<Box>& boxes, size_t widened, Span across, int bottom, const std::vector<Span>& band,
              const Span& own) {
    const Span clearance{across.begin - 1, across.end + 1};
    for (const Span& other : band)
        if (!(other == own) && Overlap(clearance, other)) return false;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (i != widened && boxes[i].top < bottom && boxes[i].bottom > boxes[widened].top &&
            Overlap(clearance, boxes[i].across))
            return false;
    return true;
}

/// Boxes over the reach of the ink: the spans of each band, a span taken into the box above it where widening that
/// costs fewer pixels than the triangles of a box of its own.
std::vector<Box> BoxesOver(const std::vector<std::vector<Span>>& inked, int margin, glm::ivec2 drawn, Grain grain,
                           int reach, double pixelsPerTriangle) {
    std::vector<Box> boxes;
    std::vector<size_t> open, stillOpen;
    for (int top = 0; top < drawn.y; top += grain.bandHeight) {
        const int bottom = std::min(drawn.y, top + grain.bandHeight);
        const std::vector<Span> band = SpansOfBand(inked, margin, top, bottom, drawn.x, grain.step, reach);
        stillOpen.clear();
        for (const Span& span : band) {
            // The one box above that this span alone meets.
            std::optional<size_t> above;
            int meeting = 0;
            for (const size_t box : open)
                if (Overlap(boxes[box].across, span)) {
                    above = box;
                    ++meeting;
                }
            if (meeting == 1) {
                const Box& box = boxes[*above];
                const auto meets = [&](const Span& other) { return Overlap(box.across, other); };
                const Span across{std::min(box.across.begin, span.begin), std::max(box.across.end, span.end)};
                const double added =
                    double(across.end - across.begin - (box.across.end - box.across.begin)) * (box.bottom - box.top) +
                    double(across.end - across.begin - (span.end - span.begin)) * (bottom - top);
                if (std::ranges::count_if(band, meets) == 1 && added < newBoxTriangles * pixelsPerTriangle &&
                    MayWiden(boxes, *above, across, bottom, band, span)) {
                    boxes[*above].across = across;
                    boxes[*above].bottom = bottom;
                    stillOpen.push_back(*above);
                    continue;
                }
            }
            stillOpen.push_back(boxes.size());
            boxes.push_back({span, top, bottom});
        }
        std::swap(open, stillOpen);
    }
    return boxes;
}

/// Each box as triangles between the corners along its top and along its bottom: its own and those of the boxes that
/// meet it there, so that neighbours share every point of the edge between them.
Mesh Triangulate(const std::vector<Box>& boxes, int margin) {
    std::multimap<int, const Box*> byTop, byBottom;
    for (const Box& box : boxes) {
        byTop.emplace(box.top, &box);
        byBottom.emplace(box.bottom, &box);
    }
    Mesh mesh;
    std::map<std::pair<int, int>, int> numbers;
    const auto point = [&](int x, int y) {
        const auto [found, isNew] = numbers.try_emplace({x, y}, int(mesh.points.size()));
        if (isNew) mesh.points.emplace_back(x - margin, y - margin);
        return found->second;
    };
    const auto corners = [](const Box& box, const std::multimap<int, const Box*>& neighbours, int y) {
        std::vector<int> xs{box.across.begin, box.across.end};
        for (auto [at, end] = neighbours.equal_range(y); at != end; ++at)
            for (int x : {at->second->across.begin, at->second->across.end})
                if (x > box.across.begin && x < box.across.end) xs.push_back(x);
        std::ranges::sort(xs);
        return xs;
    };
    for (const Box& box : boxes) {
        const std::vector<int> top = corners(box, byBottom, box.top), bottom = corners(box, byTop, box.bottom);
        for (size_t i = 0, j = 0; i + 1 < top.size() || j + 1 < bottom.size();) {
            const int left = point(top[i], box.top), below = point(bottom[j], box.bottom);
            if (j + 1 == bottom.size() || (i + 1 < top.size() && top[i + 1] <= bottom[j + 1])) {
                ++i;
                mesh.triangles.insert(mesh.triangles.end(), {left, below, point(top[i], box.top)});
            } else {
                ++j;
                mesh.triangles.insert(mesh.triangles.end(), {left, below, point(bottom[j], box.bottom)});
            }
        }
    }
    return mesh;
}

/// What rounding a point of a fan to whole pixels may move its edges by, made up by reaching that much further.
constexpr double fanSlack = 1;
/// A fan's sectors are made of these, a degree each, and none is wider than `widestSector` of them.
constexpr int fineSectors = 360;
constexpr int widestSector = 40;
/// What a sector of its own adds: its triangle from the hub, and about as many again along its spokes and far side.
constexpr double sectorTriangles = 2.5;
constexpr double pi = std::numbers::pi;

double TurnOf(int fine) {
    return 2 * pi * fine / fineSectors;
}

glm::dvec2 Towards(double turn) {
    return {std::cos(turn), std::sin(turn)};
}

/// How far from the middle the ink within reach goes in each degree round it, as squares widened by the slack.
std::vector<double> FarthestInk(const std::vector<std::vector<Span>>& inked, int margin, glm::ivec2 drawn,
                                glm::dvec2 centre, int reach) {
    std::vector<double> farthest(fineSectors, 0);
    const double step = TurnOf(1);
    for (int y = 0; y < drawn.y; ++y)
        for (const Span& span : SpansOfBand(inked, margin, y, y + 1, drawn.x, 1, reach))
            for (int x = span.begin; x < span.end; ++x) {
                const glm::dvec2 low = glm::dvec2(x, y) - fanSlack - centre;
                const glm::dvec2 high = glm::dvec2(x + 1, y + 1) + fanSlack - centre;
                const glm::dvec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
                double distance = 0;
                for (const glm::dvec2& corner : corners) distance = std::max(distance, glm::length(corner));
                int first = 0, last = fineSectors - 1;
                if (!(low.x <= 0 && high.x >= 0 && low.y <= 0 && high.y >= 0)) {
                    const glm::dvec2 middle = (low + high) / 2.0;
                    const double at = std::atan2(middle.y, middle.x);
                    double least = 0, most = 0;
                    for (const glm::dvec2& corner : corners) {
                        double turn = std::atan2(corner.y, corner.x) - at;
                        turn -= 2 * pi * std::round(turn / (2 * pi));
                        least = std::min(least, turn);
                        most = std::max(most, turn);
                    }
                    first = int(std::floor((at + least) / step));
                    last = int(std::floor((at + most) / step));
                }
                for (int fine = first; fine <= last; ++fine) {
                    double& far = farthest[size_t((fine % fineSectors + fineSectors) % fineSectors)];
                    far = std::max(far, distance);
                }
            }
    return farthest;
}

/// A sector of the fan: from one spoke to the next, out to `reach`.
struct Sector {
    int first = 0, end = 0; ///< In degrees, `end` past `first` and perhaps past a whole turn.
    double reach = 0;
};

/// The sectors that cost least, pixels and triangles together: each as far out as the ink within reach in it goes,
/// divided by the cosine of half its width, as a point at that distance along its sides lies on its far side.
std::vector<Sector> FanSectors(const std::vector<double>& farthest, double pixelsPerTriangle) {
    // Start where the ink comes nearest the middle, so that a cut there costs least.
    const int origin = int(std::ranges::min_element(farthest) - farthest.begin());
    const auto far = [&](int fine) { return farthest[size_t((origin + fine) % fineSectors)]; };
    const auto reachOf = [&](int from, int to) {
        double most = 0;
        for (int fine = from; fine < to; ++fine) most = std::max(most, far(fine));
        return most / std::cos(TurnOf(to - from) / 2);
    };
    const auto costOf = [&](int from, int to) {
        const double reach = reachOf(from, to);
        if (reach <= 0) return 0.0;
        return reach * reach * std::sin(TurnOf(to - from)) / 2 + sectorTriangles * pixelsPerTriangle;
    };
    std::vector<double> least(fineSectors + 1, 1e300);
    std::vector<int> from(fineSectors + 1, 0);
    least[0] = 0;
    for (int to = 1; to <= fineSectors; ++to)
        for (int begin = std::max(0, to - widestSector); begin < to; ++begin)
            if (const double cost = least[size_t(begin)] + costOf(begin, to); cost < least[size_t(to)]) {
                least[size_t(to)] = cost;
                from[size_t(to)] = begin;
            }
    std::vector<Sector> sectors;
    for (int to = fineSectors; to > 0; to = from[size_t(to)])
        sectors.push_back({origin + from[size_t(to)], origin + to, reachOf(from[size_t(to)], to)});
    std::ranges::reverse(sectors);
    return sectors;
}

/// A fan of sectors round the middle of the drawn rectangle, each as far out as the ink within reach in it goes, cut
/// off at the rectangle: for ink that radiates from the middle, such as rays, which boxes in bands cover poorly.
/// Empty where rounding to whole pixels would turn a triangle over. `cost` is its pixels and triangles.
Mesh FanOver(const std::vector<std::vector<Span>>& inked, int margin, glm::ivec2 drawn, int reach,
             double pixelsPerTriangle, double& cost) {
    const glm::dvec2 centre = glm::dvec2(drawn / 2);
    const std::vector<Sector> sectors = FanSectors(FarthestInk(inked, margin, drawn, centre, reach), pixelsPerTriangle);
    // Where a spoke leaves the rectangle.
    const auto leaving = [&](glm::dvec2 along) {
        double length = 1e300;
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(along[axis]) > 1e-12)
                length = std::min(length, ((along[axis] > 0 ? drawn[axis] : 0) - centre[axis]) / along[axis]);
        return length;
    };
    Mesh mesh;
    std::map<std::pair<int, int>, int> numbers;
    const auto point = [&](glm::dvec2 at) {
        const glm::ivec2 whole = glm::clamp(glm::ivec2(glm::round(at)), glm::ivec2(0), drawn);
        const auto [found, isNew] = numbers.try_emplace({whole.x, whole.y}, int(mesh.points.size()));
        if (isNew) mesh.points.push_back(whole - margin);
        return found->second;
    };
    const auto onSpoke = [&](int degree, double distance) {
        const glm::dvec2 along = Towards(TurnOf(degree));
        return point(centre + along * std::min(distance, leaving(along)));
    };
    const int hub = point(centre);
    // The points along a spoke that a sector's side there passes: its own end, and its neighbour's where nearer, so
    // that the two share every point of the side between them.
    const auto spokeChain = [&](int degree, double own, double neighbour) {
        std::vector<int> chain{hub};
        if (neighbour > 0 && neighbour < own) chain.push_back(onSpoke(degree, neighbour));
        chain.push_back(onSpoke(degree, own));
        chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
        return chain;
    };
    const auto add = [&](int a, int b, int c) { mesh.triangles.insert(mesh.triangles.end(), {a, b, c}); };
    const size_t count = sectors.size();
    for (size_t at = 0; at < count; ++at) {
        const Sector& sector = sectors[at];
        if (sector.reach <= 0) continue;
        const double before = sectors[(at + count - 1) % count].reach, after = sectors[(at + 1) % count].reach;
        const std::vector<int> left = spokeChain(sector.first, sector.reach, before);
        const std::vector<int> right = spokeChain(sector.end, sector.reach, after);
        if (left.size() < 2 || right.size() < 2) return {};
        // Between the two spokes, out to the line between their ends.
        add(hub, left[1], right[1]);
        for (size_t i = 1, j = 1; i + 1 < left.size() || j + 1 < right.size();)
            if (j + 1 == right.size() || (i + 1 < left.size() && i <= j)) {
                add(left[i], left[i + 1], right[j]);
                ++i;
            } else {
                add(left[i], right[j + 1], right[j]);
                ++j;
            }
        // Beyond that line, what the sector's triangle holds within the rectangle.
        std::vector<glm::dvec2> clipped{centre, centre + Towards(TurnOf(sector.first)) * sector.reach,
                                        centre + Towards(TurnOf(sector.end)) * sector.reach};
        for (int edge = 0; edge < 4; ++edge) {
            const int axis = edge % 2;
            const double bound = edge < 2 ? 0 : drawn[axis], sign = edge < 2 ? 1 : -1;
            std::vector<glm::dvec2> kept;
            for (size_t i = 0; i < clipped.size(); ++i) {
                const glm::dvec2 a = clipped[i], b = clipped[(i + 1) % clipped.size()];
                const double da = sign * (a[axis] - bound), db = sign * (b[axis] - bound);
                if (da >= 0) kept.push_back(a);
                if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
            }
            clipped = std::move(kept);
        }
        // From the hub, which no edge cuts, the clipped triangle runs out along the first spoke, along its far side
        // and back along the second.
        const auto atHub = std::ranges::find(clipped, centre);
        if (atHub == clipped.end()) return {};
        std::ranges::rotate(clipped, atHub);
        std::vector<int> beyond{left.back()};
        for (size_t i = 2; i + 1 < clipped.size(); ++i) beyond.push_back(point(clipped[i]));
        beyond.push_back(right.back());
        beyond.erase(std::unique(beyond.begin(), beyond.end()), beyond.end());
        for (size_t i = 1; i + 1 < beyond.size(); ++i) add(beyond[0], beyond[i], beyond[i + 1]);
    }
    // Each triangle must keep the turn of the first, with some area.
    double area = 0;
    long long sense = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const glm::ivec2 a = mesh.points[size_t(mesh.triangles[i])], b = mesh.points[size_t(mesh.triangles[i + 1])],
                         c = mesh.points[size_t(mesh.triangles[i + 2])];
        const long long twice = (long long)(b.x - a.x) * (c.y - a.y) - (long long)(b.y - a.y) * (c.x - a.x);
        if (twice == 0 || (sense != 0 && (twice > 0) != (sense > 0))) return {};
        sense = twice;
        area += double(std::abs(twice)) / 2;
    }
    cost = area + pixelsPerTriangle * double(mesh.triangles.size() / 3);
    return mesh;
}
}

double CostOf(const Mesh& mesh, double pixelsPerTriangle) {
    double twiceArea = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const glm::ivec2 a = mesh.points[size_t(mesh.triangles[i])], b = mesh.points[size_t(mesh.triangles[i + 1])],
                         c = mesh.points[size_t(mesh.triangles[i + 2])];
        twiceArea += std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x));
    }
    return twiceArea / 2 + pixelsPerTriangle * double(mesh.triangles.size() / 3);
}

double CostOfWhole(const Bitmap& bitmap, int margin, double pixelsPerTriangle) {
    const glm::ivec2 drawn = bitmap.size + 2 * margin;
    return double(drawn.x) * drawn.y + 2 * pixelsPerTriangle;
}

Mesh MeshOver(const Bitmap& bitmap, int margin, int reach, double pixelsPerTriangle) {
    const glm::ivec2 drawn = bitmap.size + 2 * margin;
    const double whole = double(drawn.x) * drawn.y;
    const std::vector<std::vector<Span>> inked = InkedRuns(bitmap, margin);
    if (std::ranges::all_of(inked, &std::vector<Span>::empty)) return {};
    // The grain at which pixels and triangles together cost least.
    Mesh best;
    double leastCost = whole + 2 * pixelsPerTriangle;
    for (const Grain grain : grains) {
        const std::vector<Box> boxes = BoxesOver(inked, margin, drawn, grain, reach, pixelsPerTriangle);
        double area = 0;
        for (const Box& box : boxes) area += double(box.area());
        if (area > (1 - leastSaving) * whole) continue;
        Mesh mesh = Triangulate(boxes, margin);
        if (const double cost = area + pixelsPerTriangle * double(mesh.triangles.size() / 3); cost < leastCost) {
            leastCost = cost;
            best = std::move(mesh);
        }
    }
    double cost = 0;
    if (Mesh fan = FanOver(inked, margin, drawn, reach, pixelsPerTriangle, cost); !fan.empty() && cost < leastCost) {
        const double pixels = cost - pixelsPerTriangle * double(fan.triangles.size() / 3);
        if (pixels <= (1 - leastSaving) * whole) best = std::move(fan);
    }
    return best;
}

}
