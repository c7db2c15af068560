#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Bake {

struct Packing {
    struct Place {
        int page = 0;
        glm::ivec2 corner{0};
    };
    std::vector<glm::ivec2> pageSizes;
    std::vector<Place> places; ///< One for each rectangle, in the order given.
};

/// Lays rectangles out on few and small pages. A page exceeds `pageLimit` only for a rectangle that does.
Packing Pack(const std::vector<glm::ivec2>& sizes, int pageLimit);

}
