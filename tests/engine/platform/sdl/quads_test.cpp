/*
 * Checks two ways of drawing with triangles: finding pairs that make an upright rectangle, and
 * copying a texture as a quad. The pairing tests name corners by their index in one shared table.
 * UprightPair is tested first on its own and then serves to read back what PairUp wrote, so a
 * fault in it shows in both tests. The last test needs a working renderer: it draws the same copy
 * by both ways into fresh textures, reads the pixels back and compares them.
 */
#include "engine/platform/sdl/quads.h"
#include "engine/platform/sdl/target_texture.h"
#include "engine/platform/window.h"
#include "support/pictures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Engine::Sdl {
namespace {

// White, with texture coordinates of zero, since the pairing tests look at positions alone.
SDL_Vertex At(float x, float y) {
    return {{x, y}, {255, 255, 255, 255}, {0, 0}};
}

// Corners 0 to 3 an upright square, 4 to 7 one whose right side is off by the last bit of a float, 8 to 10 a lone
// triangle, 11 to 14 a square turned.
const std::vector<SDL_Vertex> corners{
    At(0, 0),   At(10, 0),  At(10, 10), At(0, 10), At(20, 0), At(std::nextafter(30.f, 31.f), 0),
    At(30, 10), At(20, 10), At(40, 0),  At(50, 0), At(45, 9), At(60, 5),
    At(65, 0),  At(70, 5),  At(65, 10)};

std::array<SDL_FPoint, 3> Triangle(int a, int b, int c) {
    return {corners[std::size_t(a)].position, corners[std::size_t(b)].position, corners[std::size_t(c)].position};
}

// Neither the order of the corners nor the choice of diagonal may matter, but the sides must match
// exactly, with no tolerance.
TEST(UprightPairs, AreTwoHalvesOfOneUprightRectangle) {
    const struct {
        // The first three are one triangle and the last three the other. In 0, 1, 2, 0, 1, 3 both
        // lie on the same side of the edge from 0 to 1, so they overlap instead of filling the
        // square.
        std::array<int, 6> corners;
        bool upright;
        const char* what;
    } cases[] = {
        {{0, 1, 2, 0, 2, 3}, true, "cut from the first corner"},
        {{0, 1, 3, 1, 2, 3}, true, "cut the other way"},
        {{2, 3, 0, 1, 2, 0}, true, "in another order"},
        {{0, 1, 2, 0, 1, 3}, false, "overlapping, sharing a side"},
        {{4, 5, 6, 4, 6, 7}, false, "a side off by the last bit"},
        {{11, 12, 13, 11, 13, 14}, false, "turned"},
        {{0, 1, 2, 8, 9, 10}, false, "sharing nothing"},
    };
    for (const auto& [at, upright, what] : cases)
        EXPECT_EQ(UprightPair(Triangle(at[0], at[1], at[2]), Triangle(at[3], at[4], at[5])), upright) << what;
}

/// The triangles that it stands for, with those of no area left out.
std::vector<std::array<int, 3>> Drawn(const std::vector<int>& indices) {
    std::vector<std::array<int, 3>> triangles;
    // Only a triple that repeats one index, such as 0, 0, 0, is dropped. A filler of any other
    // form would stay in and fail the comparison with the input.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (!(indices[i] == indices[i + 1] && indices[i] == indices[i + 2]))
            triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

// PairUp may have to put in an empty triangle to move a pair to an even place. For 8, 9, 10, 0, 1,
// 2, 0, 2, 3 the pair would start at triangle 1; one filler after the lone triangle moves it to 2
// and makes the count four.
TEST(UprightPairs, StartAtAnEvenTriangleOfAnEvenCount) {
    const struct {
        std::vector<int> indices;
        std::vector<std::size_t> rectangles; ///< Where each upright pair's first triangle should stand.
        const char* what;
    } cases[] = {
        {{0, 1, 2, 0, 2, 3}, {0}, "a quad alone"},
        {{8, 9, 10, 0, 1, 2, 0, 2, 3}, {2}, "a quad after a lone triangle"},
        {{8, 9, 10, 0, 1, 2, 0, 2, 3, 8, 9, 10, 0, 1, 2, 0, 2, 3}, {2, 6}, "quads after lone triangles"},
        {{0, 1, 2, 0, 2, 3, 8, 9, 10}, {0}, "a lone triangle last"},
        {{4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3}, {2}, "after a quad that is no rectangle"},
        {{11, 12, 13, 0, 1, 2, 0, 2, 3, 11, 13, 14}, {2}, "between a turned square's halves"},
    };
    for (const auto& [indices, rectangles, what] : cases) {
        // The leftover 99 shows that the old contents are replaced and not added to.
        std::vector<int> paired{99};
        PairUp(corners, indices, paired);
        // Six indices are two triangles, so this asks for an even count.
        EXPECT_EQ(paired.size() % 6, 0u) << what;
        // Nothing left out, added or moved but triangles of no area.
        EXPECT_EQ(Drawn(paired), Drawn(indices)) << what;
        std::vector<std::size_t> found;
        // Odd places are searched too, so a pair left at one turns up in found and fails the
        // comparison. The last triangle has none after it and is not tried as a first half.
        for (std::size_t triangle = 0; triangle + 1 < paired.size() / 3; ++triangle) {
            const auto at = [&](std::size_t k) { return corners[std::size_t(paired[3 * triangle + k])].position; };
            const auto next = [&](std::size_t k) {
                return corners[std::size_t(paired[3 * triangle + 3 + k])].position;
            };
            // The place is stored before the step, and the loop then steps again: a pair found at
            // 2 is noted as 2 and the search goes on at 4, past its second half.
            if (UprightPair({at(0), at(1), at(2)}, {next(0), next(1), next(2)})) found.push_back(triangle++);
        }
        EXPECT_EQ(found, rectangles) << what;
    }
    // The vertices in order, where there are no indices; and nothing of nothing.
    std::vector<int> paired;
    // A lone triangle and then a quad, written out vertex by vertex.
    const std::vector<SDL_Vertex> inOrder{corners[8], corners[9], corners[10], corners[0], corners[1],
                                          corners[2], corners[0], corners[2],  corners[3]};
    PairUp(inOrder, {}, paired);
    // The filler 0, 0, 0 takes the second triangle's place, so the quad's vertices 3 to 8 start at
    // triangle 2.
    EXPECT_EQ(paired, (std::vector<int>{0, 1, 2, 0, 0, 0, 3, 4, 5, 6, 7, 8}));
    // The vector still holds the twelve indices from the call above, so this also shows that it is
    // emptied.
    PairUp({}, {}, paired);
    EXPECT_TRUE(paired.empty());
}

/// By how many steps of 255 the two differ most.
int Worst(const Bitmap& one, const Bitmap& other) {
    int worst = 0;
    // The bounds come from the first picture, so the second must be at least as large.
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const Pixel a = one.row(y)[x], b = other.row(y)[x];
            worst =
                std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    return worst;
}

// Copied by the renderer and as a quad, into a picture of its own each, and into a part of it as masks' layers are: to
// the pixel one for one, as the painter copies; drawn larger, the rectangle's cheaper filtering rounds its weights
// differently.
TEST(CopiesAsQuads, GiveTheCopysPixels) {
    // Declared first and so destroyed last, after the renderer and the window below are gone.
    Window video{{.size = {16, 16}, .offscreen = true}};
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Without a window the renderer stays null, and the check below ends the test with SDL's
    // error. The target texture flag is needed because the pictures are drawn into textures.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    ASSERT_TRUE(renderer) << SDL_GetError();
    const Size size(61, 47);
    {
        // Every pixel unlike its neighbours, some of them see-through.
        const TargetTexture source(renderer, size);
        std::vector<Uint32> pixels(std::size_t(size.x * size.y));
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const Uint32 alpha = (x + y) % 5 == 0 ? 0x60 : 0xff;
                // Colours are multiplied by their alpha beforehand, as the blend mode below
                // expects. At x 5, y 0 alpha is 96, and 185 becomes 185 * 96 / 255 = 69.
                const auto channel = [&](int value) { return Uint32(value % 256) * alpha / 255; };
                pixels[std::size_t(y * size.x + x)] =
                    alpha << 24 | channel(x * 37) << 16 | channel(y * 53) << 8 | channel(x * y);
            }
        SDL_UpdateTexture(source.get(), nullptr, pixels.data(), size.x * 4);
        // The source is added as it is, over the target scaled by one minus the source's alpha.
        const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // The moved rectangle keeps the part's 30 by 20 size, while the larger one stretches it
        // 1.5 times across and 1.65 times down, so linear filtering has to mix neighbouring
        // pixels.
        const SDL_Rect part{7, 5, 30, 20}, moved{40, 31, 30, 20}, larger{3, 2, 45, 33};
        const struct {
            const SDL_Rect *from, *to;
            SDL_BlendMode blend;
            SDL_ScaleMode scaling;
            bool offset;
            // The greatest difference allowed in a channel; 0 asks for equal pixels.
            int steps;
            const char* what;
        } cases[] = {
            {nullptr, nullptr, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest, false, 0, "whole"},
            {&part, &part, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, false, 0, "a part in its place"},
            {&part, &moved, over, SDL_ScaleModeLinear, false, 0, "a part moved, blended"},
            {&part, &moved, over, SDL_ScaleModeNearest, true, 0, "into a layer that begins off the top left"},
            {&part, &larger, over, SDL_ScaleModeLinear, false, Testing::roundingSteps, "a part larger, filtered"},
        };
        for (const auto& [from, to, blend, scaling, offset, steps, what] : cases) {
            enum class Way { None, Quad, Copy };
            // Sets up the target, viewport, background and texture modes afresh, so that no run
            // depends on what the one before left behind.
            const auto copied = [&](Way way) {
                const TargetTexture target(renderer, {80, 60});
                SDL_SetRenderTarget(renderer, target.get());
                // Set after the target, because SDL resets the viewport when the target changes.
                // With the offset, a copy to 40, 31 lands at 31, 27, and the view still reaches
                // past the target's right and bottom edges.
                const SDL_Rect view{offset ? -9 : 0, offset ? -4 : 0, 100, 80};
                SDL_RenderSetViewport(renderer, &view);
                SDL_SetRenderDrawColor(renderer, 30, 90, 150, 255);
                SDL_RenderClear(renderer);
                SDL_SetTextureBlendMode(source.get(), blend);
                SDL_SetTextureScaleMode(source.get(), scaling);
                if (way == Way::Quad) CopyAsQuad(renderer, source.get(), from, to);
                if (way == Way::Copy) SDL_RenderCopy(renderer, source.get(), from, to);
                Bitmap picture({80, 60});
                // A read without a rectangle takes in the viewport, so it goes back to the whole
                // target, which is the 80 by 60 that the picture has room for.
                SDL_RenderSetViewport(renderer, nullptr);
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(), 80 * 4);
                // The target texture is destroyed on return, so the renderer must stop drawing
                // into it first.
                SDL_SetRenderTarget(renderer, nullptr);
                return picture;
            };
            const Bitmap quad = copied(Way::Quad);
            EXPECT_LE(Worst(quad, copied(Way::Copy)), steps) << what;
            // Two ways that both drew nothing would agree perfectly, so the quad must also differ
            // clearly from the bare background.
            EXPECT_GT(Worst(quad, copied(Way::None)), 100) << what << ": nothing was copied";
        }
    }
    // The source texture went with the block above. Destroying a renderer frees its textures, so
    // one still held here would be left pointing at freed memory.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}
}
