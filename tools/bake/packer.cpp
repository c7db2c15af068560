/*
 * Packs rectangles by trying a range of page widths and keeping the cheapest result. Each try
 * places the rectangles tallest first, in the first page that has room, and each page tracks its
 * filled height as a skyline. Pages are measured by what they hold, not by the limit they were
 * tried with.
 */
#include "bake/packer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>
#include <optional>

namespace Bake {
namespace {

/// A page filled from the top, which remembers only how far down each stretch of its width is taken.
class Skyline {
public:
    explicit Skyline(glm::ivec2 limit) : limit(limit) {}

    // Tries the left end of each step and takes the highest spot, the leftmost among equals.
    // Without room it returns nothing and leaves the page as it was.
    std::optional<glm::ivec2> Insert(glm::ivec2 size) {
        std::optional<glm::ivec2> best;
        for (size_t i = 0; i < steps.size() && steps[i].x + size.x <= limit.x; ++i) {
            int y = 0;
            for (size_t j = i; j < steps.size() && steps[j].x < steps[i].x + size.x; ++j) y = std::max(y, steps[j].y);
            if (y + size.y <= limit.y && (!best || y < best->y)) best = {steps[i].x, y};
        }
        if (best) Cover(best->x, best->x + size.x, best->y + size.y);
        return best;
    }

private:
    void Cover(int left, int right, int y) {
        // Read before the erasing, since the step that holds `right` may go. Covering 0 to 10 down
        // to 5 on a new page turns {0, 0} into {0, 5}, {10, 0}.
        const int beyond = std::prev(std::ranges::upper_bound(steps, right, {}, &Step::x))->y;
        std::erase_if(steps, [&](Step step) { return step.x >= left && step.x <= right; });
        steps.insert(std::ranges::upper_bound(steps, left, {}, &Step::x), {{left, y}, {right, beyond}});
    }

    struct Step {
        int x, y;
    };
    glm::ivec2 limit;
    // Sorted by x, the first at 0; each step holds until the next one's x.
    std::vector<Step> steps{{0, 0}};
};

Packing PackWithin(const std::vector<glm::ivec2>& sizes, const std::vector<size_t>& order, glm::ivec2 limit) {
    Packing packing;
    packing.places.resize(sizes.size());
    std::vector<Skyline> pages;
    for (size_t index : order)
        for (size_t page = 0;; ++page) {
            if (page == pages.size()) {
                // Widening the limit to the rectangle makes it fit an empty page, which is what
                // ends this loop.
                pages.emplace_back(glm::max(limit, sizes[index]));
                packing.pageSizes.emplace_back(0);
            }
            if (const auto corner = pages[page].Insert(sizes[index])) {
                packing.places[index] = {int(page), *corner};
                packing.pageSizes[page] = glm::max(packing.pageSizes[page], *corner + sizes[index]);
                break;
            }
        }
    return packing;
}

/// The pixels taken, and a surcharge for each page, since a change of page costs a draw call.
double Cost(const Packing& packing) {
    double pixels = 0;
    // The longer side counts too, so of equal areas the squarer page wins: 1000 x 1000 gives
    // 1008000 before the surcharge, 500 x 2000 gives 1016000.
    for (glm::ivec2 size : packing.pageSizes) pixels += double(size.x) * size.y + 8.0 * std::max(size.x, size.y);
    return pixels * (1 + 0.25 * double(packing.pageSizes.size()));
}

}

Packing Pack(const std::vector<glm::ivec2>& sizes, int pageLimit) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t index) { return sizes[index].y; });

    Packing best = PackWithin(sizes, tallestFirst, glm::ivec2(pageLimit));
    // A limit of 256 also tries 192, 128 and 64. On equal cost the wider try stays.
    for (int width = pageLimit - 64; width > 0; width -= 64)
        if (Packing packing = PackWithin(sizes, tallestFirst, {width, pageLimit}); Cost(packing) < Cost(best))
            best = std::move(packing);
    return best;
}

}
