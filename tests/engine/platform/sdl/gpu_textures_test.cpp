#include "engine/platform/sdl/painter.h"
#include "engine/platform/sdl/target_texture.h"
#include "engine/platform/window.h"
#include "support/pictures.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace Engine::Sdl {
namespace {

const Matrix identity(1);
constexpr int side = 512;

/// An atlas page of busy pixels, with a small sprite at `small` and a large one on its right half.
Bitmap Busy() {
    Bitmap pixels({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const unsigned hash = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
            pixels.SetPixel(x, y, Color(float(hash % 251) / 250, float(hash / 251 % 241) / 240, float(x) / side));
        }
    return pixels;
}
const Rect small{{40, 40}, {72, 72}}, large{{256, 0}, {512, 512}};

Rect Uv(const Rect& pixels) {
    return {pixels.min / float(side), pixels.max / float(side)};
}

/// A part of the page, and where it is drawn.
struct Drawn {
    Rect uv, onScreen;
};

// Pages drawn by a painter as the game's are, beside the same page drawn whole by a painter of its own.
class Parts : public testing::Test {
protected:
    Parts() {
        window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!renderer) throw std::runtime_error(SDL_GetError());
        painter.emplace(renderer);
        page.SetParts({small, large});
    }
    ~Parts() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    /// Draws the sprites as the next frame, and says whether they look as drawn from the whole page at full size.
    testing::AssertionResult LooksAsWhole(std::initializer_list<Drawn> sprites) {
        for (const Texture* texture : {&page, &whole}) {
            texture->MarkDrawn();
            lists[texture == &whole].Reset({100, 100});
            lists[texture == &whole].Clear(Color::black);
            for (const Drawn& sprite : sprites)
                lists[texture == &whole].AddQuad(texture, identity, sprite.onScreen, sprite.uv, Color::white);
        }
        const Bitmap seen = painter->Capture(lists[0]);
        return Testing::SamePicture(seen, Painter(renderer).Capture(lists[1]));
    }
    std::size_t bytes() const { return painter->gpuTextures().BytesKept(); }

    Window video{{.size = {16, 16}, .offscreen = true}}; ///< Starts SDL's video as the game does.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Painter> painter;
    Texture page{{side, side}, Busy}, whole{{side, side}, Busy};
    DrawList lists[2]{DrawList{{100, 100}}, DrawList{{100, 100}}};
};

// Drawn large, over most of the screen between pixels; the large sprite small.
const Drawn smallMagnified{Uv(small), {{10.3f, 10.7f}, {90.3f, 95.6f}}};
const Drawn largeShrunk{Uv(large), {{0, 0}, {40, 80}}};
constexpr std::size_t wholePage = std::size_t(side) * side * sizeof(Pixel);

TEST_F(Parts, ASpriteDrawnLargerThanItsPageLooksAsFromTheWholePage) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(LooksAsWhole({largeShrunk, smallMagnified})) << frame;
    // The page at half its size, with its reductions, and the small sprite whole beside it.
    EXPECT_LT(bytes(), wholePage / 2);
}

TEST_F(Parts, WhatNoSpriteDrawsIsNotSentUntilDrawn) {
    EXPECT_TRUE(LooksAsWhole({smallMagnified}));
    EXPECT_LT(bytes(), wholePage / 64) << "only the small sprite";
    EXPECT_TRUE(LooksAsWhole({smallMagnified, largeShrunk}));
    EXPECT_GT(bytes(), wholePage / 8) << "and the page for the large one";
}

// A sprite kept apart while its page is not sent has the opaque middle that its own texture draws, at its own scale,
// and nothing is known of it before it is sent.
TEST_F(Parts, ASpriteKeptApartHasItsOpaqueMiddle) {
    const GpuTextures& textures = painter->gpuTextures();
    EXPECT_TRUE(textures.OpaquePart(page, Uv(small)).isEmpty()) << "not sent yet";
    EXPECT_TRUE(LooksAsWhole({smallMagnified}));
    const Rect middle = textures.OpaquePart(page, Uv(small));
    EXPECT_FALSE(middle.isEmpty());
    EXPECT_EQ(middle.Intersection(Uv(small)), middle);
    EXPECT_GT(middle.size().x * middle.size().y, 0.5f * Uv(small).size().x * Uv(small).size().y);
    EXPECT_TRUE(textures.IsOpaque(page, middle));
}

// A page, or a sprite kept apart, that is first drawn small and then larger is sent again at the scale it needs.
TEST_F(Parts, WhatIsDrawnLargerIsSentAgainSharp) {
    const Rect corner{{300, 300}, {340, 340}};
    const struct {
        const char* what;
        Drawn first, then;
    } cases[] = {
        {"the page", largeShrunk, {Uv(corner), {{5.5f, 5.5f}, {95.5f, 95.5f}}}},
        {"a sprite kept apart", {Uv(small), {{10, 10}, {30, 30}}}, smallMagnified},
    };
    for (const auto& [what, first, then] : cases) {
        painter.emplace(renderer);
        // Drawn small, it is drawn from fewer pixels than the whole page has.
        static_cast<void>(LooksAsWhole({largeShrunk, first}));
        EXPECT_TRUE(LooksAsWhole({largeShrunk, then})) << what;
    }
}

// A sprite kept apart that grows in from small to full size, where nothing draws it small, is kept there without
// reductions; drawn small again, it is sent again with them, and draws as one that came to full size directly does.
TEST_F(Parts, ASpriteGrownInKeepsNoReductionsItNoLongerUses) {
    // Stretched, so that it is kept at two thirds and filtered among its reductions; then as large, unfiltered; then
    // at full size; then small again.
    const Drawn stretched{Uv(small), {{10, 10}, {30, 22}}}, grownTo{Uv(small), {{10, 10}, {30, 30}}},
        tiny{Uv(small), {{10, 10}, {20, 16}}};
    static_cast<void>(LooksAsWhole({largeShrunk}));
    const std::size_t pageBytes = bytes();
    for (const Drawn& sprite : {stretched, grownTo, smallMagnified})
        static_cast<void>(LooksAsWhole({largeShrunk, sprite}));
    // The sprite's pixels at full size, with the margins that its reductions had.
    const std::size_t grown = bytes() - pageBytes;
    EXPECT_GT(grown, std::size_t(small.size().x * small.size().y) * sizeof(Pixel));
    const auto frame = [&](Painter& by, const Drawn& sprite) {
        page.MarkDrawn();
        lists[0].Reset({100, 100});
        lists[0].Clear(Color::black);
        lists[0].AddQuad(&page, identity, largeShrunk.onScreen, largeShrunk.uv, Color::white);
        lists[0].AddQuad(&page, identity, sprite.onScreen, sprite.uv, Color::white);
        return by.Capture(lists[0]);
    };
    Painter direct(renderer);
    static_cast<void>(frame(direct, smallMagnified));
    for (const Drawn& sprite : {smallMagnified, tiny, smallMagnified})
        EXPECT_TRUE(Testing::SamePicture(frame(*painter, sprite), frame(direct, sprite)));
    const std::size_t withReductions = bytes() - pageBytes;
    EXPECT_EQ(withReductions, grown + grown / 4 + grown / 16) << "sent again with room for its reductions";
}

// A picture of a sprite kept apart, made while its copy on the GPU is small, is made again once a larger one takes its
// place: the page sent sharper as another sprite of it is drawn larger, or the sprite sent sharper as more of it is.
// It then shows what a painter whose copies are already in place draws.
TEST_F(Parts, APictureOfASpriteSentAgainIsMadeAgain) {
    // Its pixels a third fewer on the screen than in the page, so that it is kept at two thirds.
    const Rect shrunk{{256, 0}, {406, 150}}, elsewhere{{100, 300}, {140, 340}}, alsoLarge{{300, 300}, {340, 340}};
    const struct {
        const char* what;
        Rect enlarged;
    } cases[] = {{"the page", elsewhere}, {"the sprite", alsoLarge}};
    DrawList& list = lists[0];
    for (const auto& [what, enlarged] : cases) {
        painter.emplace(renderer);
        // Layers of the sprite, worth a picture, and then another sprite drawn larger and moving, so that it is drawn
        // over the picture rather than in it.
        const auto frame = [&](std::optional<Vec2> at) {
            page.MarkDrawn();
            list.Reset({100, 100});
            list.Clear(Color::black);
            for (int layer = 0; layer < 3; ++layer)
                list.AddQuad(&page, identity, {{0, 0}, {100, 100}}, Uv(shrunk), Color::white.WithAlpha(0.5f));
            // A command of its own for what follows, so that the layers' stays as it was.
            list.AddQuad(nullptr, identity, {{0, 96}, {4, 100}}, {{0, 0}, {1, 1}}, Color::white);
            if (at) list.AddQuad(&page, identity, {*at, *at + Vec2(45.5f, 60.5f)}, Uv(enlarged), Color::white);
            const Bitmap seen = painter->Capture(list);
            Painter fresh(renderer);
            static_cast<void>(fresh.Capture(list));
            return Testing::SamePicture(seen, fresh.Capture(list));
        };
        for (int step = 0; step < 6; ++step) EXPECT_TRUE(frame(std::nullopt)) << what << ", step " << step;
        ASSERT_GT(painter->stillsDrawn(), 0) << what << ": the layers stand still as a picture";
        for (int step = 0; step < 4; ++step) {
            const testing::AssertionResult same = frame(Vec2(50 + float(step), 10.5f));
            // The frame that sends it again lays the picture before what needs it sharper is planned.
            EXPECT_TRUE(same || step == 0) << what << ", step " << step << ": " << same.message();
        }
    }
}

// What is drawn after the driver takes up its lists of work lands where it would have: into the same target, within
// the same viewport and clip, as a mask's layer draws; and a texture made in between leaves them as they were.
TEST_F(Parts, WhatIsDrawnAfterTheListsAreTakenUpIsUnchanged) {
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    ASSERT_EQ(std::string_view(info.name), "opengl") << "the lists are taken up only there";
    WorkLists lists(renderer);
    enum class Between { Nothing, TakeUp, TextureLetGoAndMade };
    const auto drawn = [&](Between between) {
        const TargetTexture target(renderer, {32, 32});
        SDL_SetRenderTarget(renderer, target.get());
        SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect view{-5, 3, 40, 40}, clip{2, 4, 20, 12};
        SDL_RenderSetViewport(renderer, &view);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
        const SDL_Rect first{0, 0, 12, 30};
        SDL_RenderFillRect(renderer, &first);
        if (between == Between::TakeUp) lists.TakeUp();
        if (between == Between::TextureLetGoAndMade) {
            CreateTexture(renderer, {64, 64}, SDL_TEXTUREACCESS_STATIC).reset();
            static_cast<void>(CreateTexture(renderer, {8, 8}, SDL_TEXTUREACCESS_TARGET));
        }
        SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
        const SDL_Rect second{10, 2, 30, 6};
        SDL_RenderFillRect(renderer, &second);
        Bitmap seen({32, 32});
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, seen.pixels().data(), 32 * int(sizeof(Pixel)));
        SDL_SetRenderTarget(renderer, nullptr);
        return seen;
    };
    const Bitmap expected = drawn(Between::Nothing);
    EXPECT_TRUE(Testing::SamePicture(drawn(Between::TakeUp), expected));
    EXPECT_TRUE(Testing::SamePicture(drawn(Between::TextureLetGoAndMade), expected));
    // Onto the window, which stays the target.
    lists.TakeUp();
    EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
}

}
}
