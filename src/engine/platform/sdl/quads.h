#pragma once

#include <SDL.h>
#include <array>
#include <span>
#include <vector>

namespace Engine::Sdl {

/// Whether two triangles make one upright rectangle: they share two corners, and their four corners lie on two
/// columns and two rows, exactly. Software OpenGL fills such a pair by a far cheaper way than two triangles.
bool UprightPair(const std::array<SDL_FPoint, 3>& one, const std::array<SDL_FPoint, 3>& other);

/// The triangles of `indices` (or of the vertices in order, where there are none) in their order, with a triangle of
/// no area put in where an upright pair would otherwise start at an odd triangle, and at the end where the count is
/// odd. Software OpenGL looks for rectangles only in whole draws of an even number of triangles, a pair at a time,
/// and the renderer joins calls of the same texture and blending into one draw.
void PairUp(std::span<const SDL_Vertex> vertices, std::span<const int> indices, std::vector<int>& paired);

/// As `SDL_RenderCopy`, with the same texture coordinates, as a quad of two triangles: the copy's strip of four corners
/// is no rectangle to software OpenGL.
void CopyAsQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to);

}
