#include "engine/platform/sdl/painter.h"
#include "engine/platform/window.h"
#include "support/pictures.h"

#include <SDL_opengl.h>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <optional>

namespace Engine::Sdl {
namespace {

const Matrix identity(1);
const Rect whole{{0, 0}, {1, 1}};

/// How many of the renderer's framebuffers still hold a texture, each of which stays in memory while held.
int FramebuffersHoldingTextures(SDL_Renderer* renderer) {
    SDL_SetRenderTarget(renderer, nullptr);
    const auto gl = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto isFramebuffer = reinterpret_cast<GLboolean (*)(GLuint)>(gl("glIsFramebuffer"));
    const auto bind = reinterpret_cast<void (*)(GLenum, GLuint)>(gl("glBindFramebuffer"));
    const auto query =
        reinterpret_cast<void (*)(GLenum, GLenum, GLenum, GLint*)>(gl("glGetFramebufferAttachmentParameteriv"));
    int holding = 0;
    for (GLuint name = 1; name < 256; ++name) {
        if (!isFramebuffer(name)) continue;
        bind(GL_FRAMEBUFFER, name);
        GLint type = GL_NONE;
        query(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        holding += type == GL_TEXTURE;
    }
    bind(GL_FRAMEBUFFER, 0);
    return holding;
}

// A painter of its own on an offscreen window, to see which still pictures it draws.
class Stills : public testing::Test {
protected:
    Stills() {
        window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!renderer) throw std::runtime_error(SDL_GetError());
        painter.emplace(renderer);
    }
    ~Stills() override {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }

    void Fill(Vec2 min, Vec2 max, Color color) { list.AddQuad(nullptr, identity, {min, max}, whole, color); }
    /// Draws the list as the next frame, as a painter that has seen no frame before would.
    testing::AssertionResult DrawsAsFresh() {
        const Bitmap seen = painter->Capture(list);
        return Testing::SamePicture(seen, Painter(renderer).Capture(list));
    }

    Window video{{.size = {16, 16}, .offscreen = true}}; ///< Starts SDL's video as the game does.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Painter> painter;
    DrawList list{{100, 100}};
};

// Particles come and go under still hills, a spot appears among the hills' layers, and then the hills change.
TEST_F(Stills, ARunOutlastsChangesBeforeItButNotWithinIt) {
    int particles = 2;
    bool spot = false;
    Color hills = Color::green;
    float mover = 10;
    const auto frame = [&] {
        mover += 1;
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {100, 100}, Color::blue);
        for (int i = 0; i < particles; ++i) Fill({mover + 7.f * i, 50}, {mover + 7.f * i + 5, 55}, Color::white);
        for (int layer = 0; layer < 3; ++layer) {
            Fill({0, 45}, {100, 100}, hills.WithAlpha(0.5f));
            if (spot && layer == 0) Fill({60, 70}, {70, 80}, Color::yellow);
        }
        Fill({mover, 10}, {mover + 10, 20}, Color::red);
        return DrawsAsFresh();
    };

    for (int i = 0; i < 4; ++i) EXPECT_TRUE(frame());
    ASSERT_EQ(painter->stillsDrawn(), 2) << "the ground and the hills";
    for (const int count : {3, 0, 5, 1}) {
        particles = count;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame()) << count;
    }
    EXPECT_EQ(painter->stillsDrawn(), 2) << "the particles broke a run after them";

    spot = true;
    EXPECT_TRUE(frame());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
    spot = false;
    EXPECT_TRUE(frame());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
    EXPECT_EQ(painter->stillsDrawn(), 4) << "the hills with the spot, and again without it";

    hills = Color::red;
    EXPECT_TRUE(frame());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame());
    EXPECT_EQ(painter->stillsDrawn(), 5);
}

// Hills that the camera carries stand still on the screen as it moves, but are placed anew each frame from where it
// is, so that their corners wander by the float's rounding: they stay in their picture. Hills that creep by a
// thousandth of a pixel a frame are drawn again once they have crept further than that rounding.
TEST_F(Stills, WhatOnlyTheRoundingMovesStaysInItsPicture) {
    // Drawn from a texture, so that the hills are a command of their own, apart from the square that moves.
    const Texture grass(Bitmap({4, 4}, Color::green.WithAlpha(0.5f)));
    for (const float creep : {0.f, 0.001f}) {
        painter.emplace(renderer);
        int wandered = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const float camera = 1000.f + 0.0137f * float(frame);
            const auto carried = [&](float x) { return (camera + x + creep * float(frame)) - camera; };
            wandered += carried(10.45f) != 10.45f;
            list.Reset({100, 100});
            list.Clear(Color::black);
            for (int layer = 0; layer < 3; ++layer)
                list.AddQuad(&grass, identity, {{carried(10.45f), 20.6f + float(layer)}, {carried(90.7f), 100}}, whole,
                             Color::white);
            Fill({float(frame % 50), 5}, {float(frame % 50) + 10, 15}, Color::red);
            ASSERT_TRUE(DrawsAsFresh()) << creep << " " << frame;
        }
        if (creep == 0) {
            ASSERT_GT(wandered, 30) << "the corners wander";
            EXPECT_EQ(painter->stillsDrawn(), 1) << "the hills, once";
        } else {
            EXPECT_GE(painter->stillsDrawn(), 5) << "the hills, again once they have crept a five-hundredth of a pixel";
        }
    }
}

// Three small runs take every picture there is; a run that saves far more, once it stands still, takes one of them.
TEST_F(Stills, TheRunsThatSaveTheMostArePictures) {
    bool veilMoves = true;
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 5) {
            ASSERT_EQ(painter->stillsDrawn(), 3);
            veilMoves = false;
        }
        list.Reset({100, 100});
        list.Clear(Color::black);
        const auto mover = [&](Vec2 at) {
            Fill({at.x + float(frame), at.y}, {at.x + float(frame) + 5, at.y + 5}, Color::white);
        };
        for (const Vec2& corner : {Vec2(0, 0), Vec2(50, 0), Vec2(0, 50)}) {
            mover(corner + Vec2(0, 20));
            for (int layer = 0; layer < 2; ++layer) Fill(corner, corner + 50.f, Color::green.WithAlpha(0.5f));
        }
        mover({0, 90});
        for (int layer = 0; layer < 3; ++layer)
            Fill({0, 0}, {100, 100}, Color(veilMoves ? 0.05f * float(frame) : 0.5f, 0, 1).WithAlpha(0.3f));
        EXPECT_TRUE(DrawsAsFresh()) << frame;
    }
    EXPECT_EQ(painter->stillsDrawn(), 4);
}

// A square slides along under a still veil. While it touches none of the veil, the ground and the veil stand still as
// one picture and the square is drawn over it; where it slides under the veil it keeps its place beneath, the veil's
// picture drawn again as the square comes under the part of it laid over the ground; once past, the picture takes the
// veil in again.
TEST_F(Stills, WhatMovesAmongStillPiecesKeepsItsPlace) {
    int drawnWhileApart = 0, drawnUnder = 0;
    for (int frame = 0; frame < 120; ++frame) {
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {100, 100}, Color::blue.WithAlpha(0.5f));
        const float x = std::min(3.f * float(frame), 200.f) - 60;
        Fill({x, 10}, {x + 10, 20}, Color::white);
        for (int layer = 0; layer < 3; ++layer) Fill({50, 0}, {100, 100}, Color::green.WithAlpha(0.5f));
        ASSERT_TRUE(DrawsAsFresh()) << frame;
        if (frame == 30) drawnWhileApart = painter->stillsDrawn();
        if (frame == 45) drawnUnder = painter->stillsDrawn();
    }
    EXPECT_EQ(drawnWhileApart, 1) << "the ground and the veil, with the square drawn over them";
    EXPECT_EQ(drawnUnder, 3) << "the ground, and the veil on its own";
    EXPECT_EQ(painter->stillsDrawn(), 5) << "the veil once more, and the ground and the veil again";
}

// Planks and a berry drawn from one texture are one batch; the berry moves every frame. The planks are still a picture
// of their own, as how they are drawn depends on nothing else of the batch; drawn among a page's reductions, as the
// berry drawn small makes it, it would, and the planks stay drawn as they are.
TEST_F(Stills, WhatStandsStillInABatchWithWhatMovesIsAPicture) {
    const Texture paint(Bitmap({4, 4}, Color::green.WithAlpha(0.5f)));
    const Texture page({64, 64}, [] { return Bitmap({64, 64}, Color::green.WithAlpha(0.5f)); });
    for (const Texture* texture : {&paint, &page}) {
        painter.emplace(renderer);
        for (int frame = 0; frame < 8; ++frame) {
            list.Reset({100, 100});
            list.Clear(Color::black);
            for (int layer = 0; layer < 3; ++layer)
                list.AddQuad(texture, identity, {{0, 0}, {100, 60}}, whole, Color::white);
            // Rising, so that the batch's bounds change.
            const float y = 70 + float(frame) * 3;
            list.AddQuad(texture, identity, {{10, y}, {12, y + 2}}, whole, Color::white);
            ASSERT_EQ(list.commands().size(), 1u);
            ASSERT_TRUE(DrawsAsFresh()) << frame;
        }
        EXPECT_EQ(painter->stillsDrawn(), texture == &paint ? 1 : 0);
    }
}

// A lattice stands still over a still ground, with a bird flapping in place under one corner of it. The lattice is a
// picture of its own, drawn over what the ground shows where nothing comes between them, and so laid opaque there. It
// is drawn again when the bird flies in under that part, and when the ground changes, and each frame looks as drawing
// everything does.
TEST_F(Stills, APictureWithAlphaIsDrawnOverTheStillPicturesUnderIt) {
    Bitmap holes({8, 8}, Color::clear);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 4 == 0) holes.SetPixel(x, y, Color::red);
    const Texture lattice(holes);
    Color ground = Color::blue;
    float bird = 100;
    int drawn = 0;
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            list.Reset({256, 128});
            list.Clear(Color::black);
            for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {256, 128}, ground.WithAlpha(0.5f));
            Fill({bird + float(frame % 2), 100}, {bird + 10, 110}, Color::white);
            list.AddQuad(&lattice, identity, {{96, 0}, {256, 128}}, whole, Color::white);
            if (!DrawsAsFresh()) return testing::AssertionFailure() << "frame " << frame;
        }
        drawn = painter->stillsDrawn();
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(frames(10));
    EXPECT_EQ(drawn, 2) << "the ground and the lattice";
    bird = 200;
    ASSERT_TRUE(frames(10));
    EXPECT_EQ(drawn, 3) << "the lattice, once the bird is under its part laid opaque";
    ground = Color::yellow;
    ASSERT_TRUE(frames(10));
    EXPECT_EQ(drawn, 5) << "the lattice over the ground drawn directly, and the ground";
}

// Two corners of veils stand still over a square that runs about the ground, with a spot between them that changes now
// and then and a bar that slides in under the upper corner. Together the corners save too little to be drawn aside at
// once, but once they have stood still a second they are a picture of their own, with the spot and the bar drawn in
// their places; a corner that changes, or the bar as it comes to lie under one, is drawn as it now is.
TEST_F(Stills, WhatHasStoodStillAWhileIsAPictureWithWhatChangesLeftOut) {
    const auto frame = [&](int step) {
        list.Reset({200, 200});
        list.Clear(Color::black);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {200, 200}, Color::blue.WithAlpha(0.5f));
        // Under the lower corner, so that the ground's picture ends before it.
        const float runner = float(step % 60);
        Fill({runner, 70}, {runner + 5, 75}, Color::white);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {80, 80}, Color::green.WithAlpha(0.5f));
        Fill({100, 10}, {110, 20}, Color(0.2f * float(step / 20 % 5), 1, 0));
        const float bar = 4.f * float(step) - 300;
        Fill({bar, 150}, {bar + 10, 160}, Color::magenta);
        const Color corner = step < 135 ? Color::red : Color::yellow;
        for (int layer = 0; layer < 2; ++layer) Fill({120, 120}, {200, 200}, corner.WithAlpha(0.5f));
        return DrawsAsFresh();
    };
    int drawnBefore = 0, drawnAfter = 0;
    for (int step = 0; step < 145; ++step) {
        ASSERT_TRUE(frame(step)) << step;
        if (step == 59) drawnBefore = painter->stillsDrawn();
        if (step == 60) drawnAfter = painter->stillsDrawn();
    }
    EXPECT_EQ(drawnBefore, 1) << "the ground alone";
    EXPECT_EQ(drawnAfter, 2) << "the corners, with the spot and the bar drawn over them";
}

// The same corners under a veil of a screenful: a picture that saves so little for its size is not made where the
// pictures would then take more than 2.6 screenfuls of memory, and is let go when the veil, which saves much, comes to
// stand still after it.
TEST_F(Stills, WhatSavesLittleForItsSizeIsDrawnWhereMemoryIsShort) {
    const auto frame = [&](int step, bool veilChanges) {
        list.Reset({200, 200});
        list.Clear(Color::black);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {200, 200}, Color::blue.WithAlpha(0.5f));
        const float runner = float(step % 50);
        Fill({runner, 100}, {runner + 5, 105}, Color::white);
        const Color veil = veilChanges && step % 2 == 0 ? Color::cyan : Color::white;
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {200, 200}, veil.WithAlpha(0.1f));
        Fill({runner, 70}, {runner + 5, 75}, Color::yellow);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {80, 80}, Color::green.WithAlpha(0.5f));
        for (int layer = 0; layer < 2; ++layer) Fill({120, 120}, {200, 200}, Color::red.WithAlpha(0.5f));
        return DrawsAsFresh();
    };
    for (int step = 0; step < 70; ++step) ASSERT_TRUE(frame(step, false)) << step;
    EXPECT_EQ(painter->stillsDrawn(), 2) << "the ground and the veil";

    painter.emplace(renderer);
    for (int step = 0; step < 70; ++step) ASSERT_TRUE(frame(step, true)) << step;
    EXPECT_EQ(painter->stillsDrawn(), 2) << "the ground and the corners, under the changing veil";
    for (int step = 70; step < 80; ++step) ASSERT_TRUE(frame(step, false)) << step;
    EXPECT_EQ(painter->stillsDrawn(), 3);
    EXPECT_EQ(painter->stillsKept(), 2) << "the ground's and the veil's";
}

// Opaque things move over still ground and a still hill, an upright square and a card with soft corners that turns:
// the pictures of the ground and of the hill are laid only where they leave them to show, and show again wherever
// they have gone from.
TEST_F(Stills, TheGroundShowsWhereWhatHidItHasGone) {
    Bitmap bitmap({16, 16}, Color::clear);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) bitmap.SetPixel(x, y, Color::red);
    const Texture card(bitmap);
    for (int frame = 0; frame < 16; ++frame) {
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {100, 100}, Color::blue.WithAlpha(0.5f));
        // A sun going down behind the hill keeps the hill a picture of its own.
        Fill({30, 60 - float(frame)}, {40, 70 - float(frame)}, Color::yellow);
        Fill({0, 0}, {100, 66}, Color::green);
        for (int layer = 0; layer < 2; ++layer) Fill({0, 0}, {100, 66}, Color::white.WithAlpha(0.2f));
        const float x = 4.f * float(frame);
        Fill({x, 0}, {x + 50, 45}, Color::white);
        const Matrix turned =
            glm::rotate(glm::translate(identity, Vec3(50, 70, 0)), 0.1f * float(frame), Vec3(0, 0, 1));
        list.AddQuad(&card, turned, {{-35, -35}, {35, 35}}, whole, Color::white);
        ASSERT_TRUE(DrawsAsFresh()) << frame;
    }
    EXPECT_EQ(painter->stillsDrawn(), 2);
}

// A still picture with alpha, as large as what it holds, is laid only where it holds ink; what moves under it shows
// through everywhere else.
TEST_F(Stills, APictureWithAlphaShowsAsItsPieces) {
    // Ink in the upper half only, some of it translucent.
    Bitmap bitmap({4, 4}, Color::clear);
    for (int y = 2; y < 4; ++y) {
        bitmap.SetPixel(1, y, Color::white.WithAlpha(0.5f));
        bitmap.SetPixel(2, y, y == 2 ? Color::yellow : Color::white);
    }
    const Texture paint(bitmap);
    for (int frame = 0; frame < 6; ++frame) {
        // Stripes that change in every frame, so that none of them stands still.
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int stripe = 0; stripe < 10; ++stripe)
            Fill({10.f * stripe, 0}, {10.f * stripe + 10, 100},
                 Color(0.1f * float(stripe), 0.02f * float(frame), 1 - 0.1f * float(stripe)));
        list.AddQuad(&paint, identity, {{5, 3}, {95, 97}}, whole, Color::white);
        Fill({10, 10}, {80, 80}, Color::green);
        Fill({20, 20}, {90, 60}, Color::red.WithAlpha(0.5f));
        list.BeginMask();
        Fill({30, 65}, {60, 75}, Color::white);
        list.BeginMasked();
        Fill({0, 0}, {100, 100}, Color::blue);
        list.EndMask();
        Fill({float(frame), 0}, {float(frame) + 3, 100}, Color::white);
        EXPECT_TRUE(DrawsAsFresh()) << frame;
    }
    EXPECT_EQ(painter->stillsDrawn(), 1);
}

// A ground whose lower part is opaque and whose top is ragged, laid as two sprites side by side, hides what lies under
// its opaque middle: red under all of it, cut to what shows between plain bands, a blue square left out, and yellow
// bars that reach out from under the middle or a band by a pixel or more. Each picture must be what drawing everything
// gives.
TEST_F(Stills, WhatTheOpaqueMiddleOfASpriteHidesIsLeftOut) {
    // Opaque up to a row of 32 from the bottom, a ragged top, and clear above: the right one higher than the left, so
    // that only the two together reach across the red. Laid turned a quarter, each is the same picture turned back.
    const auto ground = [](bool turned, int opaque) {
        Bitmap bitmap({32, 32}, Color::clear);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int up = turned ? x : y, across = turned ? 31 - y : x;
                if (up < opaque || (up < opaque + 6 && across % 8 < 3)) bitmap.SetPixel(x, y, Color::green);
            }
        return Texture(bitmap);
    };
    const std::array<Texture, 2> straight{ground(false, 20), ground(false, 24)},
        turned{ground(true, 20), ground(true, 24)};
    // Large enough that cutting a piece saves more than a further call to draw it costs.
    const Size screen(200, 200);
    const auto frame = [&](const std::array<Texture, 2>& paint, bool isTurned, Color tint, float shift) {
        list.Reset(screen);
        list.Clear(Color::black);
        Fill({0, 10}, {200, 200}, Color::red);
        Fill({20, 20}, {80, 80}, Color::blue);
        Fill({24, 16}, {98, 180}, Color::magenta);
        for (int bar = 0; bar < 12; ++bar) {
            const float left = 110.f + 6 * float(bar);
            Fill({left, 10}, {left + 4, 116 + 0.5f * float(bar) + shift}, Color::yellow);
            Fill({left, 159 + 0.25f * float(bar)}, {left + 4, 190}, Color::yellow);
        }
        // Drawn larger than its pixels, by no whole number, so that filtering blends the edge of the middle.
        for (const int half : {0, 1}) {
            const float left = 100.f * float(half);
            const Rect at{{left, shift}, {left + 100, 166 + shift}};
            const auto uv = [&](Vec2 corner) { return isTurned ? Vec2(corner.y, 1 - corner.x) : corner; };
            const Vertex corners[] = {{at.min, uv({0, 0}), tint},
                                      {{at.max.x, at.min.y}, uv({1, 0}), tint},
                                      {at.max, uv({1, 1}), tint},
                                      {{at.min.x, at.max.y}, uv({0, 1}), tint}};
            const int indices[] = {0, 1, 2, 2, 3, 0};
            list.AddTriangles(&paint[std::size_t(half)], identity, corners, indices);
        }
        // Plain bands over the red's top and sides, whose edges leave a row and a column of it showing, and the left
        // one in two, with rows of red between them.
        const Color band = Color::gray.WithAlpha(tint.a);
        Fill({-2, 161.7f}, {202, 202}, band);
        Fill({-2, -2}, {20.3f, 120.3f}, band);
        Fill({-2, 122}, {20.3f, 202}, band);
        Fill({187.7f, -2}, {202, 202}, band);
        // One over the magenta's foot, whose edge leaves a row of it showing.
        Fill({22, 10}, {100, 128.3f}, band);
    };
    for (const bool isTurned : {false, true}) {
        const std::array<Texture, 2>& paint = isTurned ? turned : straight;
        for (int step = 0; step < 8; ++step) {
            // It stands still for a while, so that what it covers is drawn into still pictures, and then moves.
            const float shift = step < 4 ? 0.f : 1.4f * float(step);
            // A shade short of opaque hides nothing, and looks the same to within a step of 255: the ground and the
            // bands so drawn show all that lies under them.
            frame(paint, isTurned, Color::white.WithAlpha(254.f / 255), shift);
            Painter everything(renderer);
            const Bitmap expected = everything.Capture(list);
            EXPECT_EQ(everything.leftOut(), 0);
            frame(paint, isTurned, Color::white, shift);
            const Bitmap seen = painter->Capture(list);
            // Each of the red's two triangles, cut to what the bands and both middles leave.
            EXPECT_GT(painter->leftOut(), 56000) << "the red under the middles";
            for (int y = 0; y < screen.y; ++y)
                for (int x = 0; x < screen.x; ++x) {
                    const Pixel a = expected.row(y)[x], b = seen.row(y)[x];
                    ASSERT_TRUE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <=
                                Testing::roundingSteps)
                        << "turned " << isTurned << ", step " << step << ": at " << x << ", " << y << " it shows "
                        << int(b.r) << ", " << int(b.g) << ", " << int(b.b) << " for " << int(a.r) << ", " << int(a.g)
                        << ", " << int(a.b);
                }
        }
    }
}

// Green, opaque up to row 20 of 32, with a ragged top.
Bitmap RaggedGround() {
    Bitmap pixels({32, 32}, Color::clear);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (y < 20 || (y < 26 && x % 8 < 3)) pixels.SetPixel(x, y, Color::green);
    return pixels;
}

// Lays the texture over `at` as the baker lays a box of a mesh: each triangle takes the next corner along the top or
// the bottom, more of them than the box's own four, as where neighbouring boxes meet it; the triangle `leaveOut` is
// left out.
void AddStrip(DrawList& list, const Texture& texture, const Rect& at, Color tint, int leaveOut) {
    const std::vector<float> top{0, 30, 70, 100}, bottom{0, 50, 100};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto add = [&](float x, bool isTop) {
        const Vec2 uv(x / 100, isTop ? 1.f : 0.f);
        vertices.push_back({at.min + uv * at.size(), uv, tint});
        return int(vertices.size()) - 1;
    };
    std::size_t i = 0, j = 0;
    for (int triangle = 0; i + 1 < top.size() || j + 1 < bottom.size(); ++triangle) {
        const int corner = add(top[i], true), below = add(bottom[j], false);
        const bool alongTop = j + 1 == bottom.size() || (i + 1 < top.size() && top[i + 1] <= bottom[j + 1]);
        const int next = alongTop ? add(top[++i], true) : add(bottom[++j], false);
        if (triangle != leaveOut) indices.insert(indices.end(), {corner, below, next});
    }
    list.AddTriangles(&texture, identity, vertices, indices);
}

// A box of a sprite's mesh, laid as a strip of triangles between corners along its top and its bottom (more of them
// than its own four, where neighbouring boxes meet it), hides what lies under its opaque part as a quad would: a red
// band under all of it is cut, and a blue square under its middle left out. A strip with a triangle missing hides
// nothing, though the triangles before the gap cover a box's corners. Each picture must be what drawing everything
// gives.
TEST_F(Stills, AnOpaqueBoxOfAMeshHidesWhatLiesUnderIt) {
    const Texture ground(RaggedGround());
    const Size screen(200, 200);
    // Drawn larger than its pixels, by no whole number, so that filtering blends the edge of the opaque part.
    const Rect at{{0, 0}, {200, 166}};
    const auto strip = [&](Color tint, int leaveOut) { AddStrip(list, ground, at, tint, leaveOut); };
    const struct {
        const char* what;
        int leaveOut;
        bool hides;
    } cases[] = {
        {"a whole strip", -1, true},
        {"a triangle missing", 3, false},
    };
    for (const auto& [what, leaveOut, hides] : cases) {
        const auto frame = [&](Color tint) {
            list.Reset(screen);
            list.Clear(Color::black);
            Fill({0, 10}, {200, 200}, Color::red);
            Fill({40, 20}, {160, 80}, Color::blue);
            strip(tint, leaveOut);
        };
        // A shade short of opaque hides nothing, and looks the same to within a step of 255.
        frame(Color::white.WithAlpha(254.f / 255));
        Painter everything(renderer);
        const Bitmap expected = everything.Capture(list);
        ASSERT_EQ(everything.leftOut(), 0);
        frame(Color::white);
        Painter painting(renderer);
        EXPECT_TRUE(Testing::SamePicture(painting.Capture(list), expected)) << what;
        if (hides)
            EXPECT_GT(painting.leftOut(), 7200 + 16000) << what << ": the blue, and the red under the box";
        else
            EXPECT_EQ(painting.leftOut(), 0) << what;
    }
}

// What a mask shows where its shape is wholly opaque, or, kept outside, where the shape is not, is drawn directly, and
// only the rest through its layers: a shape whose middle alone is opaque, one laid in two slices side by side of which
// one is soft, and squares kept outside one. Each case has squares that lie where nothing is cut, squares that reach
// where something is, and squares after those that overlap them and so must stay over them. Each picture must be what
// drawing all of it through the layers gives.
TEST_F(Stills, AMaskIsDrawnDirectlyWhereItCutsNothing) {
    // Opaque in its middle half, translucent round it, clear at its rim.
    Bitmap pixels({32, 32}, Color::clear);
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x)
            pixels.SetPixel(x, y, x >= 8 && x < 24 && y >= 8 && y < 24 ? Color::white : Color::white.WithAlpha(0.5f));
    const Texture soft(pixels);
    // Opaque but for its right third.
    Bitmap edge({32, 32}, Color::white);
    for (int y = 0; y < 32; ++y)
        for (int x = 20; x < 32; ++x) edge.SetPixel(x, y, Color::white.WithAlpha(0.5f));
    const Texture softEdge(edge);
    const Texture white(Bitmap({4, 4}, Color::white));
    const struct Square {
        Vec2 min, max;
        Color color;
    } inside[] =
        {
            {{52, 52}, {70, 70}, Color::red},    // Within the opaque middle, 40 to 88.
            {{30, 56}, {50, 76}, Color::green},  // Reaching past it.
            {{48, 60}, {66, 80}, Color::blue},   // Within it, over the green.
            {{70, 48}, {80, 58}, Color::yellow}, // Within it, apart from the rest.
        },
      sliced[] =
          {
              {{40, 30}, {90, 60}, Color::red},    // Across the seam, within the plain slice and the opaque part.
              {{96, 50}, {114, 70}, Color::green}, // Reaching into the translucent part, from 101.
              {{92, 64}, {100, 90}, Color::blue},  // Within the opaque part, over the green.
          },
      outside[] = {
          {{4, 4}, {20, 20}, Color::red},          // Apart from the shape.
          {{30, 30}, {60, 60}, Color::green},      // Over it.
          {{10, 14}, {34, 24}, Color::blue},       // Over the red and the green.
          {{108, 108}, {124, 124}, Color::yellow}, // Apart from it too.
      };
    const struct {
        const char* what;
        MaskSide side;
        bool slices;
        std::span<const Square> squares;
    } cases[] = {
        {"a shape with an opaque middle", MaskSide::Inside, false, inside},
        {"a shape in slices", MaskSide::Inside, true, sliced},
        {"squares kept outside", MaskSide::Outside, false, outside},
    };
    for (const auto& [what, side, slices, squares] : cases) {
        const auto frame = [&](bool nested) {
            list.Reset({128, 128});
            list.Clear(Color::black);
            for (int stripe = 0; stripe < 8; ++stripe)
                Fill({16.f * float(stripe), 0}, {16.f * float(stripe) + 8, 128}, Color::magenta);
            // Within a mask that cuts nothing, it is drawn through the layers as it is.
            if (nested) {
                list.BeginMask();
                Fill({0, 0}, {128, 128}, Color::white);
                list.BeginMasked();
            }
            const Color tint = Color::white;
            list.BeginMask();
            if (slices) {
                Fill({20, 20}, {64, 100}, tint);
                list.AddQuad(&softEdge, identity, {{64, 4}, {124, 124}}, whole, tint);
            } else
                list.AddQuad(&soft, identity, {{24, 24}, {104, 104}}, whole, tint);
            list.BeginMasked(side);
            // Each square a command of its own, as a plain shape and a sprite take turns.
            for (std::size_t i = 0; i < squares.size(); ++i)
                list.AddQuad(i % 2 ? &white : nullptr, identity, {squares[i].min, squares[i].max}, whole,
                             squares[i].color);
            list.EndMask();
            if (nested) list.EndMask();
        };
        frame(true);
        const Bitmap expected = Painter(renderer).Capture(list);
        frame(false);
        EXPECT_TRUE(Testing::SamePicture(Painter(renderer).Capture(list), expected)) << what;
    }
}

// A strip of a sprite's mesh, opaque below and ragged above, goes over a still ground of stripes, by parts of a pixel
// and so drawn as it is, or gliding by whole pixels and so laid from a picture of it; as a whole strip, and with a
// triangle missing. The ground's picture is left out only in the squares that something opaque covers whole: each
// frame must be what drawing everything gives.
TEST_F(Stills, TheGroundIsLeftOutOnlyUnderWhatCoversItWhole) {
    const Texture ground(RaggedGround());
    const Size screen(200, 200);
    const auto strip = [&](float left, int leaveOut) {
        // Drawn larger than its pixels, by no whole number, so that filtering blends the edge of the opaque part.
        AddStrip(list, ground, {{left, 12}, {left + 150, 178}}, Color::white, leaveOut);
    };
    const struct {
        const char* what;
        float step;
        int leaveOut;
    } cases[] = {
        {"drawn as it is", 1.37f, -1},
        {"gliding", 2, -1},
        {"drawn as it is, a triangle missing", 1.37f, 3},
        {"gliding, a triangle missing", 2, 3},
    };
    for (const auto& [what, step, leaveOut] : cases) {
        painter.emplace(renderer);
        for (int frame = 0; frame < 24; ++frame) {
            list.Reset(screen);
            list.Clear(Color::black);
            for (int layer = 0; layer < 3; ++layer)
                for (int stripe = 0; stripe < 10; ++stripe)
                    Fill({20.f * float(stripe), 0}, {20.f * float(stripe) + 20, 200},
                         Color(0.1f * float(stripe), 0.3f * float(layer), 1 - 0.1f * float(stripe)).WithAlpha(0.7f));
            strip(-40 + step * float(frame), leaveOut);
            ASSERT_TRUE(DrawsAsFresh()) << what << ", frame " << frame;
        }
        EXPECT_GE(painter->stillsDrawn(), 1) << what << ": the ground";
        EXPECT_EQ(painter->groupsDrawn() > 0, step == 2) << what;
    }
}

// Still pictures of hills that change height, and a mask that grows, each let go in turn: no framebuffer holds on to
// what was let go, and what takes its place draws as it should.
TEST_F(Stills, WhatIsLetGoIsHeldNowhere) {
    const auto frame = [&](int phase, int step) {
        list.Reset({512, 512});
        list.Clear(Color::black);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {512, 512}, Color::blue);
        Fill({float(step), 0}, {float(step) + 5, 5}, Color::red);
        const float hills = 160.f + 40.f * float(phase);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {512, hills}, Color::green.WithAlpha(0.5f));
        list.BeginMask();
        Fill({0, 0}, Vec2(64.f * float(phase + 1) - 8), Color::white);
        list.BeginMasked();
        Fill({0, 0}, {512, 512}, Color::yellow);
        list.EndMask();
        Fill({float(step), 100}, {float(step) + 5, 105}, Color::white);
    };
    constexpr int phases = 6;
    for (int phase = 0; phase < phases; ++phase) {
        for (int step = 0; step < 4; ++step) {
            frame(phase, 4 * phase + step);
            painter->Paint(list);
        }
        EXPECT_EQ(painter->stillsDrawn(), 2 + phase);
    }
    // The bottom picture, the hills' and the mask's two layers, of one size.
    EXPECT_LE(FramebuffersHoldingTextures(renderer), 3);
    frame(phases, 4 * phases);
    EXPECT_TRUE(DrawsAsFresh());
    frame(phases, 4 * phases + 1);
    EXPECT_TRUE(DrawsAsFresh());
    painter.reset();
    EXPECT_EQ(FramebuffersHoldingTextures(renderer), 0);
}

/// A quad of half-transparent colours drawn into `picture`, which is then laid twice its size over a blue ground, with
/// the blending and the sampling that the picture has; what that puts down.
Bitmap LaidOverBlue(SDL_Renderer* renderer, SDL_Texture* picture) {
    SDL_SetRenderTarget(renderer, picture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const std::array<SDL_Vertex, 4> corners{{{{0, 0}, {128, 0, 0, 128}, {0, 0}},
                                             {{8, 0}, {0, 128, 0, 128}, {0, 0}},
                                             {{8, 8}, {0, 0, 128, 128}, {0, 0}},
                                             {{0, 8}, {128, 128, 0, 128}, {0, 0}}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners.data(), 4, indices.data(), 6);
    const TargetTexture ground(renderer, {16, 16});
    SDL_SetRenderTarget(renderer, ground.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect twice{0, 0, 16, 16};
    SDL_RenderCopy(renderer, picture, nullptr, &twice);
    Bitmap laid({16, 16});
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, laid.pixels().data(), 16 * int(sizeof(Pixel)));
    SDL_SetRenderTarget(renderer, nullptr);
    return laid;
}

// A picture made again at the size it had is drawn into the texture of the one let go, which must then blend and
// sample as a new one does, whatever the picture before it did; one of another size is new, and what nothing takes
// again is let go of whole.
TEST_F(Stills, ATextureTakenAgainIsAsANewOne) {
    TargetPool pool(renderer);
    TargetTexture fresh(renderer, {8, 8});
    const Bitmap expected = LaidOverBlue(renderer, fresh.get());
    SDL_ScaleMode freshScaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(fresh.get(), &freshScaling);
    fresh = {};

    TargetTexture first(pool, {8, 8});
    SDL_Texture* const used = first.get();
    // Laid unblended, as the bottom picture is, and sampled otherwise.
    SDL_SetTextureBlendMode(used, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(used, freshScaling == SDL_ScaleModeNearest ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    first = {};
    EXPECT_EQ(pool.size(), 1u);
    TargetTexture again(pool, {8, 8});
    EXPECT_EQ(again.get(), used);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_TRUE(Testing::SamePicture(LaidOverBlue(renderer, again.get()), expected));

    TargetTexture other(pool, {8, 4});
    EXPECT_NE(other.get(), used);
    again = {};
    other = {};
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(FramebuffersHoldingTextures(renderer), 1) << "the one drawn into, held by the pool";
    pool.LetGo();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(FramebuffersHoldingTextures(renderer), 0);
}

// A picture made again a little smaller, as a bar over the hills starts to move, is drawn into the texture of the one
// let go of, which is larger than it needs, and lays the same pixels as a texture of its own size.
TEST_F(Stills, APictureMadeAgainSmallerTakesTheOldTexture) {
    float bar = 0, mover = 10;
    const auto frame = [&] {
        mover += 1;
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {100, 100}, Color::blue);
        Fill({mover, 50}, {mover + 5, 55}, Color::white);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 40}, {100, 100}, Color::green.WithAlpha(0.4f));
        Fill({bar, 30}, {bar + 100, 40}, Color::red.WithAlpha(0.5f));
        return DrawsAsFresh();
    };
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(frame());
    ASSERT_EQ(painter->stillsDrawn(), 2) << "the ground, and the hills with the bar";
    const int made = painter->pictureTexturesMade();
    for (int i = 0; i < 6; ++i) {
        bar = float(i) * 0.5f;
        ASSERT_TRUE(frame()) << i;
    }
    EXPECT_EQ(painter->stillsDrawn(), 3) << "the hills without the bar";
    EXPECT_EQ(painter->pictureTexturesMade(), made);
}

// A pool's texture at least as large as asked for, and not half as large again, is taken: the smallest of them.
TEST_F(Stills, ATextureTakenAgainFitsWhatIsAsked) {
    TargetPool pool(renderer);
    using enum TargetTexture::Fit;
    TargetTexture large(pool, {10, 10}), small(pool, {8, 8});
    SDL_Texture* const larger = large.get();
    SDL_Texture* const smaller = small.get();
    large = {};
    small = {};
    ASSERT_EQ(pool.made(), 2);
    struct Case {
        Size asked;
        TargetTexture::Fit fit;
        SDL_Texture* taken; ///< Null for a new one.
        Size size;
    };
    for (const Case& one : {Case{{8, 6}, AtLeast, smaller, {8, 8}}, Case{{9, 8}, AtLeast, larger, {10, 10}},
                            Case{{10, 11}, AtLeast, nullptr, {10, 11}}, Case{{6, 6}, AtLeast, nullptr, {6, 6}},
                            Case{{8, 7}, Exactly, nullptr, {8, 7}}, Case{{10, 10}, Exactly, larger, {10, 10}}}) {
        const int before = pool.made();
        const TargetTexture taken(pool, one.asked, one.fit);
        EXPECT_EQ(taken.size(), one.size) << one.asked.x << "x" << one.asked.y;
        if (one.taken)
            EXPECT_EQ(taken.get(), one.taken) << one.asked.x << "x" << one.asked.y;
        else
            EXPECT_EQ(pool.made(), before + 1) << one.asked.x << "x" << one.asked.y;
    }
}

/// The list drawn as the painter once drew every triangle: blended, filtered, straight from the texture as sent.
Bitmap DrawnPlainly(SDL_Renderer* renderer, const DrawList& list) {
    GpuTextures textures(renderer);
    const TargetTexture target(renderer, list.screen());
    SDL_SetRenderTarget(renderer, target.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    const Pixel background = Pixel::From(list.background());
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, Over());
    for (const DrawList::Command& command : list.commands()) {
        SDL_Texture* texture = command.texture.handle().isNull() ? nullptr : textures.Get(*command.texture, 1, 1);
        std::vector<SDL_Vertex> vertices;
        for (const DrawList::Point& point : command.points)
            vertices.push_back({{point.position.x, float(list.screen().y) - point.position.y},
                                {point.color.r, point.color.g, point.color.b, point.color.a},
                                {point.uv.x, point.uv.y}});
        SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), command.indices.data(),
                           int(command.indices.size()));
    }
    Bitmap picture(list.screen());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels().data(),
                         picture.width() * int(sizeof(Pixel)));
    SDL_SetRenderTarget(renderer, nullptr);
    picture.FlipRows();
    return picture;
}

/// How many pixels differ by more than `steps` of 255 in a channel.
int Differing(const Bitmap& seen, const Bitmap& expected, int steps) {
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const Pixel a = seen.row(y)[x], b = expected.row(y)[x];
            differing +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > steps;
        }
    return differing;
}

// Sprites and plain shapes, laid on whole pixels or not, at their size or not, upright or turned, opaque or not, each
// alone over a plain ground: each gives the pixels that drawing it blended and filtered gave, to within rounding.
// Drawn the cheaper way where that cannot change them, a pixel that shows the ground, or a neighbour that filtering
// reads, would: neighbours differ by tens of steps.
TEST_F(Stills, WhatIsDrawnTheCheaperWayGivesTheSamePixels) {
    const Size size(96, 80);
    // Every pixel unlike its neighbours, so that a sample taken from another pixel shows.
    const auto paint = [&](int holes, bool framed) {
        Bitmap bitmap(size, Color::clear);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const bool inFrame = !framed || (x >= 8 && x < size.x - 8 && y >= 8 && y < size.y - 8);
                const Color color(float((x * 37) % 256) / 255, float((y * 53) % 256) / 255, float((x * y) % 256) / 255);
                if (inFrame) bitmap.SetPixel(x, y, color);
            }
        for (int hole = 0; hole < holes; ++hole) bitmap.SetPixel(hole * 7, size.y - 1 - hole * 5, Color::clear);
        return Texture(bitmap);
    };
    const Texture opaque = paint(0, false), holed = paint(3, false), framed = paint(0, true);
    // Large, with a rim that fades out and a ragged notch reaching into it, round an opaque middle.
    const Texture rimmed = [] {
        const Size large(200, 190);
        Bitmap bitmap(large, Color::clear);
        for (int y = 0; y < large.y; ++y)
            for (int x = 0; x < large.x; ++x) {
                const int edge = std::min({x, y, large.x - 1 - x, large.y - 1 - y});
                const bool notch = x > 60 && x < 70 && y > large.y - 30;
                const float alpha = notch ? 0.f : std::min(1.f, float(edge) / 12);
                bitmap.SetPixel(
                    x, y,
                    Color(float((x * 37) % 256) / 255, float((y * 53) % 256) / 255, float((x * y) % 256) / 255)
                        .WithAlpha(alpha));
            }
        return Texture(bitmap);
    }();
    struct Case {
        const char* what;
        const Texture* texture;
        Rect uv;
        Vec2 at, scale;
        float turn;
        Color tint;
    };
    const Rect middle{Vec2(8) / Vec2(size), (Vec2(size) - 8.f) / Vec2(size)};
    const Vec2 one(1);
    const Color white = Color::white, faint = Color::white.WithAlpha(0.8f), tinted(0.9f, 0.7f, 0.5f);
    const Case cases[] = {
        {"opaque, on whole pixels", &opaque, whole, {10, 12}, one, 0, white},
        {"opaque, tinted", &opaque, whole, {10, 12}, one, 0, tinted},
        {"opaque, faint", &opaque, whole, {10, 12}, one, 0, faint},
        {"opaque, between pixels", &opaque, whole, {10.3f, 12.6f}, one, 0, white},
        {"opaque, larger", &opaque, whole, {3, 4}, {1.5f, 1.25f}, 0, white},
        {"opaque, smaller", &opaque, whole, {3, 4}, {0.75f, 0.8f}, 0, white},
        {"opaque, twice as large on whole pixels", &opaque, whole, {2, 3}, {2, 1}, 0, white},
        {"opaque, turned a quarter", &opaque, whole, {90, 12}, one, 90, white},
        {"opaque, turned half round", &opaque, whole, {130, 100}, one, 180, white},
        {"with holes, turned a quarter between pixels", &holed, whole, {90.5f, 12}, one, 90, white},
        {"opaque, turned", &opaque, whole, {60, 2}, one, 30, white},
        {"with holes, on whole pixels", &holed, whole, {10, 12}, one, 0, white},
        {"with holes, larger", &holed, whole, {3, 4}, {1.5f, 1.25f}, 0, white},
        {"the opaque middle of a frame", &framed, middle, {10, 12}, one, 0, white},
        {"the opaque middle of a frame, larger", &framed, middle, {3.5f, 4}, {1.7f, 1.5f}, 0, white},
        {"the opaque middle of a frame, between pixels", &framed, middle, {10.5f, 12.25f}, one, 0, white},
        {"a large sprite with an opaque middle, on whole pixels", &rimmed, whole, {20, 30}, one, 0, white},
        {"a large sprite with an opaque middle, tinted", &rimmed, whole, {20, 30}, one, 0, tinted},
        {"a large sprite with an opaque middle, faint", &rimmed, whole, {20, 30}, one, 0, faint},
        {"a large sprite with an opaque middle, between pixels", &rimmed, whole, {20.4f, 30.7f}, one, 0, white},
        {"a large sprite with an opaque middle, larger", &rimmed, whole, {3.2f, 4}, {1.6f, 1.7f}, 0, white},
        {"a large sprite with an opaque middle, turned a quarter", &rimmed, whole, {200, 30}, one, 90, white},
        {"a large sprite with an opaque middle, turned", &rimmed, whole, {110, 10}, one, 35, white},
        {"a large sprite with an opaque middle, drawn from its middle",
         &rimmed,
         {{0.2f, 0.1f}, {0.9f, 0.95f}},
         {20.5f, 30},
         {1.1f, 1},
         0,
         white},
        {"plain, opaque", nullptr, whole, {10.4f, 12}, {0.9f, 1.1f}, 10, tinted},
        {"plain, faint", nullptr, whole, {10.4f, 12}, {0.9f, 1.1f}, 0, faint},
    };
    for (const Case& drawn : cases) {
        list.Reset({256, 256});
        list.Clear(Color::red);
        const Vec2 extent =
            Vec2(drawn.texture ? drawn.texture->size() : size) * (drawn.uv.max - drawn.uv.min) * drawn.scale;
        const Matrix toWorld =
            glm::rotate(glm::translate(identity, Vec3(drawn.at, 0)), glm::radians(drawn.turn), Vec3(0, 0, 1));
        list.AddQuad(drawn.texture, toWorld, {Vec2(0), extent}, drawn.uv, drawn.tint);
        const Bitmap expected = DrawnPlainly(renderer, list);
        EXPECT_EQ(Differing(Painter(renderer).Capture(list), expected, Testing::roundingSteps), 0) << drawn.what;
    }
}

// A run that stands still and shows nothing, such as a curtain all but faded out, is a picture made once that keeps no
// texture.
TEST_F(Stills, APictureOfNothingKeepsNoTexture) {
    const auto frame = [&](int step) {
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {100, 100}, Color::blue.WithAlpha(0.5f));
        // It moves under the curtain, and so keeps the curtain out of the picture below.
        Fill({float(step) + 20, 20}, {float(step) + 25, 25}, Color::red);
        for (int layer = 0; layer < 3; ++layer) Fill({10, 10}, {70, 70}, Color::white.WithAlpha(0.001f));
        Fill({float(step), 90}, {float(step) + 5, 95}, Color::white);
    };
    for (int step = 0; step < 6; ++step) {
        frame(step);
        painter->Paint(list);
    }
    EXPECT_EQ(painter->stillsDrawn(), 2);
    EXPECT_EQ(FramebuffersHoldingTextures(renderer), 1) << "the bottom picture's";
    frame(6);
    EXPECT_TRUE(DrawsAsFresh());
    EXPECT_EQ(painter->stillsDrawn(), 2);
}

// A lane glides by in steps of whole pixels, or stands still for a frame, under a walker that moves as it likes: the
// lane is drawn once into a picture and laid where it now is, with the pixels that drawing it gives, the parts that
// come in from beyond the screen too, and drawn again only once it has gone as far as its picture reaches.
TEST_F(Stills, ALaneThatGlidesIsLaidFromAPictureOfIt) {
    Bitmap bitmap({8, 8}, Color::clear);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bitmap.SetPixel(x, y, Color(0.1f * float(x), 0.12f * float(y), 0.5f, 0.9f));
    const Texture flowers(bitmap);
    const std::array<int, 8> steps{1, 2, 0, 3, 1, 0, 2, 1};
    float lane = -350.37f;
    int drawnEarly = 0;
    for (int frame = 0; frame < 250; ++frame) {
        lane += float(steps[std::size_t(frame) % steps.size()]);
        list.Reset({100, 100});
        list.Clear(Color::black);
        for (int strip = 0; strip < 3; ++strip)
            Fill({lane + 13.3f * float(strip), 10.5f + 20 * float(strip)}, {lane + 700, 60.25f + 12 * float(strip)},
                 Color(0.3f, 0.2f * float(strip), 0.4f).WithAlpha(0.6f));
        list.AddQuad(&flowers, identity, {{lane, 30.2f}, {lane + 690.5f, 71.4f}}, whole, Color::white);
        const float walker = 40 + 0.3f * float(frame % 17);
        Fill({walker, 20}, {walker + 12.5f, 48}, Color::red);
        ASSERT_TRUE(DrawsAsFresh()) << frame;
        if (frame == 150) drawnEarly = painter->groupsDrawn();
    }
    EXPECT_EQ(drawnEarly, 1) << "the lane, once";
    EXPECT_EQ(painter->groupsDrawn(), 2) << "the lane, and again when its picture had come to its end";
}

// The near strip of a lane creeps in by half pixels, and then glides with the others: the lane's picture then takes it
// in, drawn again once with all four, where the strip would else be drawn as it is for as long as the picture lasts.
TEST_F(Stills, WhatComesToGlideWithALaneJoinsItsPicture) {
    float lane = -120.3f, near = -150.3f;
    for (int frame = 0; frame < 60; ++frame) {
        lane += 1;
        near += frame < 20 ? 0.5f : 1.f;
        list.Reset({100, 100});
        list.Clear(Color::black);
        Fill({near, 10.5f}, {near + 400, 70.5f}, Color(0.8f, 0.3f, 0.1f).WithAlpha(0.5f));
        for (int strip = 0; strip < 3; ++strip)
            Fill({lane + 5.5f * float(strip), 15.5f + 5 * float(strip)}, {lane + 400, 80.25f},
                 Color(0.2f, 0.3f * float(strip), 0.6f).WithAlpha(0.5f));
        ASSERT_TRUE(DrawsAsFresh()) << frame;
        if (frame == 19) {
            EXPECT_EQ(painter->groupsDrawn(), 1) << "the far strips";
        }
    }
    EXPECT_EQ(painter->groupsDrawn(), 2) << "the far strips, and again with the near one";
}

// What changes in a moving lane, or moves otherwise than the rest, is drawn as it now is: a strip turns yellow, one
// steps a pixel further than the others, one half a pixel, and the window changes its size.
TEST_F(Stills, WhatChangesInALaneIsDrawnAsItIs) {
    Size screen{100, 100};
    for (int frame = 0; frame < 40; ++frame) {
        const float lane = float(frame) - 20.4f;
        if (frame == 30) screen = {90, 110};
        list.Reset(screen);
        list.Clear(Color::black);
        for (int strip = 0; strip < 4; ++strip) {
            float x = lane;
            if (strip == 1 && frame >= 15) x += float(frame - 14);
            if (strip == 2 && frame >= 20) x += 0.5f * float(frame - 19);
            const Color color = strip == 3 && frame >= 10 ? Color::yellow : Color(0.2f, 0.25f * float(strip), 0.6f);
            // The first is opaque, so that its picture is laid without blending where it is.
            Fill({x, 5.5f + 22 * float(strip)}, {x + 150, 40.5f + 20 * float(strip)},
                 color.WithAlpha(strip == 0 ? 1.f : 0.5f));
        }
        ASSERT_TRUE(DrawsAsFresh()) << frame;
    }
    EXPECT_GE(painter->groupsDrawn(), 4) << "at the start, and after the yellow, the step, the half step and the size";
}

// A stone that stands still lies between two strips of a gliding lane in the order they are drawn in: where it
// touches the later strip, the lane's picture leaves that strip out, so that it still covers the stone; once the lane
// has taken the strip in, the stone drawn over its picture stays so only while it touches nothing after it.
TEST_F(Stills, WhatLiesBetweenALanesPiecesKeepsItsPlace) {
    for (const bool touching : {false, true}) {
        painter.emplace(renderer);
        for (int frame = 0; frame < 60; ++frame) {
            const float lane = 2.f * float(frame) - 100.3f;
            list.Reset({100, 100});
            list.Clear(Color::black);
            for (int strip = 0; strip < 3; ++strip)
                Fill({lane, 10.5f + 10 * float(strip)}, {lane + 200, 50 + 10 * float(strip)},
                     Color(0.2f, 0.3f * float(strip), 0.6f).WithAlpha(0.5f));
            const float stone = touching && frame >= 30 ? 62 : 82;
            Fill({40, stone}, {60, stone + 15}, Color::red);
            Fill({lane + 7, 70}, {lane + 200, 75.5f}, Color::green.WithAlpha(0.5f));
            ASSERT_TRUE(DrawsAsFresh()) << touching << " " << frame;
            if (frame == 29) {
                EXPECT_EQ(painter->groupsDrawn(), 1) << "the strips, drawn over and under the stone";
            }
        }
        EXPECT_EQ(painter->groupsDrawn(), touching ? 2 : 1) << touching;
    }
}

}
}
