#include "bake/mesh.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Bake {
namespace {

/// Less than this left out, and the rectangle is as cheap to draw. Without a GPU a triangle costs about what blending
/// 300 pixels of the screen does, some 500 of a page drawn at two thirds of its size.
constexpr double leastSaving = 0.15;
constexpr double pixelsPerTriangle = 512;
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
                              int step) {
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
std::vector<Box> BoxesOver(const std::vector<std::vector<Span>>& inked, int margin, glm::ivec2 drawn, Grain grain) {
    std::vector<Box> boxes;
    std::vector<size_t> open, stillOpen;
    for (int top = 0; top < drawn.y; top += grain.bandHeight) {
        const int bottom = std::min(drawn.y, top + grain.bandHeight);
        const std::vector<Span> band = SpansOfBand(inked, margin, top, bottom, drawn.x, grain.step);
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

}

Mesh MeshOver(const Bitmap& bitmap, int margin) {
    const glm::ivec2 drawn = bitmap.size + 2 * margin;
    const double whole = double(drawn.x) * drawn.y;
    const std::vector<std::vector<Span>> inked = InkedRuns(bitmap, margin);
    if (std::ranges::all_of(inked, &std::vector<Span>::empty)) return {};
    // The grain at which pixels and triangles together cost least.
    Mesh best;
    double leastCost = whole + 2 * pixelsPerTriangle;
    for (const Grain grain : grains) {
        const std::vector<Box> boxes = BoxesOver(inked, margin, drawn, grain);
        double area = 0;
        for (const Box& box : boxes) area += double(box.area());
        if (area > (1 - leastSaving) * whole) continue;
        Mesh mesh = Triangulate(boxes, margin);
        if (const double cost = area + pixelsPerTriangle * double(mesh.triangles.size() / 3); cost < leastCost) {
            leastCost = cost;
            best = std::move(mesh);
        }
    }
    return best;
}

}
