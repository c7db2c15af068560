/*
 * Brings triangles into pairs that software OpenGL can fill as rectangles. PairUp walks a triangle
 * list and asks UprightPair about two neighbours at a time, padding its output so that a matching
 * pair starts at an even triangle. CopyAsQuad builds one such pair itself. Nothing is kept between
 * calls.
 */
#include "engine/platform/sdl/quads.h"

#include <algorithm>
#include <array>

namespace Engine::Sdl {

bool UprightPair(const std::array<SDL_FPoint, 3>& one, const std::array<SDL_FPoint, 3>& other) {
    const auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
    std::array<SDL_FPoint, 2> shared{};
    std::size_t sharing = 0;
    for (const SDL_FPoint a : one)
        for (const SDL_FPoint b : other)
            if (same(a, b)) {
                // A third match means the same triangle twice or a corner repeated within one, and
                // `shared` has no room for it.
                if (sharing == shared.size()) return false;
                shared[sharing++] = a;
            }
    // The shared corners are a diagonal, each triangle's third corner one of the other two, on the same two columns and
    // rows.
    if (sharing != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return false;
    const auto third = [&](const std::array<SDL_FPoint, 3>& triangle) {
        for (const SDL_FPoint point : triangle)
            if (!same(point, shared[0]) && !same(point, shared[1])) return point;
        return shared[0];
    };
    const SDL_FPoint a = third(one), b = third(other);
    const auto corner = [&](SDL_FPoint point, SDL_FPoint x, SDL_FPoint y) { return point.x == x.x && point.y == y.y; };
    // With (0, 0) and (4, 2) shared, the third corners have to be (4, 0) and (0, 2), whichever
    // triangle has which.
    return (corner(a, shared[0], shared[1]) && corner(b, shared[1], shared[0])) ||
           (corner(a, shared[1], shared[0]) && corner(b, shared[0], shared[1]));
}

void PairUp(std::span<const SDL_Vertex> vertices, std::span<const int> indices, std::vector<int>& paired) {
    paired.clear();
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    // Also makes sure that there is a first corner for the padding below.
    if (count < 3) return;
    const auto index = [&](std::size_t i) { return indices.empty() ? int(i) : indices[i]; };
    const auto triangle = [&](std::size_t first) {
        return std::array<int, 3>{index(first), index(first + 1), index(first + 2)};
    };
    const auto corners = [&](const std::array<int, 3>& of) {
        return std::array<SDL_FPoint, 3>{vertices[std::size_t(of[0])].position, vertices[std::size_t(of[1])].position,
                                         vertices[std::size_t(of[2])].position};
    };
    const int anyCorner = index(0);
    const auto padIfOdd = [&] {
        // Six indices are two triangles, so a remainder means an odd count. One corner three times
        // over covers no pixels.
        if (paired.size() % 6 != 0) paired.insert(paired.end(), {anyCorner, anyCorner, anyCorner});
    };
    for (std::size_t first = 0; first + 3 <= count;) {
        const std::array<int, 3> one = triangle(first);
        if (first + 6 <= count) {
            const std::array<int, 3> other = triangle(first + 3);
            if (UprightPair(corners(one), corners(other))) {
                // Where only the second and third of three triangles pair, the first leaves 3
                // indices, padding makes them 6, and the pair fills 6 to 11.
                padIfOdd();
                paired.insert(paired.end(), one.begin(), one.end());
                paired.insert(paired.end(), other.begin(), other.end());
                first += 6;
                continue;
            }
        }
        paired.insert(paired.end(), one.begin(), one.end());
        // Goes on by one triangle, not two, as the next may still pair with the one after it.
        first += 3;
    }
    padIfOdd();
}

void CopyAsQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
    SDL_Rect view{0, 0, 0, 0};
    if (!to) SDL_RenderGetViewport(renderer, &view);
    // A piece 32 wide at 16 in a texture 64 wide has coordinates from 0.25 to 0.75.
    const SDL_Rect source = from ? *from : SDL_Rect{0, 0, width, height};
    // Starts at 0, 0 and not at the view's own corner, since drawing is already relative to the
    // viewport.
    const SDL_Rect place = to ? *to : SDL_Rect{0, 0, view.w, view.h};
    // Worked out as the copy does.
    const float left = float(source.x) / float(width), right = float(source.x + source.w) / float(width);
    const float top = float(source.y) / float(height), bottom = float(source.y + source.h) / float(height);
    const float x0 = float(place.x), x1 = float(place.x) + float(place.w);
    const float y0 = float(place.y), y1 = float(place.y) + float(place.h);
    // Geometry is tinted by its vertices, not by the texture's colour modulation; white leaves the
    // texture's colours as they are.
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> corners{
        SDL_Vertex{{x0, y0}, white, {left, top}}, SDL_Vertex{{x1, y0}, white, {right, top}},
        SDL_Vertex{{x1, y1}, white, {right, bottom}}, SDL_Vertex{{x0, y1}, white, {left, bottom}}};
    // Both triangles share the diagonal from corner 0 to corner 2, as UprightPair requires.
    static constexpr std::array<int, 6> quad{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners.data(), int(corners.size()), quad.data(), int(quad.size()));
}

}
