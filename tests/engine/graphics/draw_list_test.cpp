#include "engine/graphics/sprite.h"
#include "engine/graphics/stroke.h"
#include "engine/platform/window.h"
#include "support/pictures.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::SamePicture;

const Matrix identity(1);
const Rect whole{{0, 0}, {1, 1}};

/// An atlas page that counts how often it is decoded, which it is only when something drawn from it is.
struct CountedPage {
    CountedPage(Size size, std::function<Color(int x, int y)> paint)
        : texture(size, [this, size, paint = std::move(paint)] {
              ++decoded;
              Bitmap bitmap(size);
              for (int y = 0; y < size.y; ++y)
                  for (int x = 0; x < size.x; ++x) bitmap.SetPixel(x, y, paint(x, y));
              return bitmap;
          }) {}

    int decoded = 0;
    Texture texture;
};

class Drawing : public testing::Test {
protected:
    void Fill(Vec2 min, Vec2 max, Color color, Blend blend = Blend::Normal) {
        list.AddQuad(nullptr, identity, {min, max}, whole, color, blend);
    }
    void Draw() { picture = window.Capture(list); }
    testing::AssertionResult Shows(int x, int y, Color expected, float tolerance = 0.02f) const {
        const Color seen = picture.GetPixel(x, y), off = seen - expected;
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Window window{{.size = {16, 16}, .offscreen = true}};
    DrawList list{{100, 100}};
    Bitmap picture;
};

TEST(DrawList, BatchesByTextureUnlessThatWouldChangeThePicture) {
    const auto never = []() -> Bitmap { throw std::logic_error("decoded without a window"); };
    const Texture a({4, 4}, never), b({4, 4}, never);
    DrawList list({100, 100});
    const auto add = [&](const Texture& texture, float x, Color color = Color::white) {
        list.AddQuad(&texture, identity, Rect::At({x, 0}, {10, 10}), whole, color);
    };
    add(a, 0), add(b, 20), add(a, 40);
    EXPECT_EQ(list.drawCalls(), 2);
    add(a, 25);
    EXPECT_EQ(list.drawCalls(), 3);
    add(b, 500), add(b, 25, Color::clear), add(b, NAN);
    EXPECT_EQ(list.drawCalls(), 3);
}

TEST_F(Drawing, BlendsAndAdds) {
    Fill({0, 0}, {100, 50}, Color::red);
    Fill({0, 0}, {50, 100}, Color::blue.WithAlpha(0.5f));
    Fill({50, 0}, {100, 100}, Color::green.WithAlpha(0.5f), Blend::Additive);
    Draw();
    EXPECT_TRUE(Shows(25, 25, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(25, 75, {0, 0, 0.5f}));
    EXPECT_TRUE(Shows(75, 25, {1, 0.5f, 0}));
}

TEST_F(Drawing, MasksAndClipsNest) {
    list.Clear(Color::blue);
    list.PushClip(identity, {{0, 20}, {100, 90}});
    list.BeginMask();
    Fill({10, 0}, {30, 100}, Color::green);
    Fill({60, 0}, {80, 100}, Color::green);
    list.BeginMasked();
    list.BeginMask();
    Fill({0, 50}, {100, 60}, Color::green);
    list.BeginMasked(MaskSide::Outside);
    Fill({0, 0}, {100, 100}, Color::red);
    list.EndMask();
    list.EndMask();
    list.PopClip();
    Fill({0, 95}, {100, 100}, Color::white);
    Draw();
    for (Size in : {Size(10, 20), Size(79, 89)}) EXPECT_TRUE(Shows(in.x, in.y, Color::red));
    for (Size out : {Size(45, 30), Size(9, 30), Size(20, 19), Size(20, 90), Size(20, 55)})
        EXPECT_TRUE(Shows(out.x, out.y, Color::blue)) << out.x << ", " << out.y;
    EXPECT_TRUE(Shows(45, 97, Color::white));
}

// A mask's layers are only as large as what it shows, wherever that lies on the screen, and follow it as it moves and
// grows.
TEST_F(Drawing, MasksShowWhereverTheyLieAndAsTheyMoveAndGrow) {
    int frame = 0;
    const auto draw = [&](Vec2 corner, float size) {
        list.Reset({400, 300});
        list.Clear(Color::blue);
        // Something moving below, so that the mask, once it stands still, is drawn into a picture of its own.
        Fill(Vec2(float(frame++ % 2), 0), {2, 1}, Color::blue);
        // Its shape leaves out the lower right quarter.
        list.BeginMask();
        Fill(corner, corner + Vec2(size / 2, size), Color::green);
        Fill(corner + size / 2, corner + size, Color::green);
        list.BeginMasked();
        Fill({0, 0}, {400, 300}, Color::red);
        // Within it, a mask of its own, nearer the screen's corner.
        list.BeginMask();
        Fill(corner + size / 2, corner + size, Color::green);
        list.BeginMasked(MaskSide::Outside);
        Fill({0, 0}, {400, 300}, Color::white);
        list.EndMask();
        list.EndMask();
        Draw();
        const Vec2 inner = corner + size * 0.25f, outer = corner + size * 0.6f;
        EXPECT_TRUE(Shows(int(inner.x), int(inner.y), Color::white)) << corner.x << ", " << corner.y;
        EXPECT_TRUE(Shows(int(outer.x), int(outer.y), Color::red)) << corner.x << ", " << corner.y;
        for (const Vec2& out :
             {corner - 2.f, corner + size + 2.f, Vec2(corner.x - 2, outer.y), corner + size * Vec2(0.75f, 0.25f)}) {
            if (out.x >= 0 && out.y >= 0 && out.x < 400 && out.y < 300) {
                EXPECT_TRUE(Shows(int(out.x), int(out.y), Color::blue)) << out.x << ", " << out.y;
            }
        }
    };
    // Each three times: the third is laid from a still picture.
    for (int time = 0; time < 3; ++time) draw({300, 200}, 60);
    for (int time = 0; time < 3; ++time) draw({10, 220}, 60);
    for (int time = 0; time < 3; ++time) draw({340, 10}, 60);
    for (int time = 0; time < 3; ++time) draw({20, 20}, 200);
    for (int time = 0; time < 3; ++time) draw({340, 250}, 80); // Partly off the screen.
}

TEST_F(Drawing, ShowsWhatIsWrittenToATextureWithoutDarkFringes) {
    Texture texture(Bitmap({2, 2}));
    list.Clear(Color::white);
    list.AddQuad(&texture, identity, {{0, 0}, {100, 100}}, whole, Color::white);
    Draw();
    EXPECT_TRUE(Shows(10, 10, Color::white));
    texture.EditPixels().SetPixel(0, 0, Color::yellow);
    Draw();
    EXPECT_TRUE(Shows(10, 10, Color::yellow));
    EXPECT_TRUE(Shows(50, 10, {1, 1, 0.5f}));
    EXPECT_TRUE(Shows(10, 90, Color::white));
}

namespace {

// White and black rows by turns: drawn small, they must average to gray.
Bitmap StripedRows() {
    Bitmap bitmap({400, 400}, Color::black);
    for (int y = 0; y < 400; y += 2) std::ranges::fill(bitmap.row(y), Pixel::From(Color::white));
    return bitmap;
}

}

TEST_F(Drawing, AShrunkenAtlasStaysSmooth) {
    const Texture stripes({400, 400}, StripedRows);
    list.AddQuad(&stripes, identity, {{0, 0}, {120, 120}}, whole, Color::white);
    Draw();
    for (int y = 10; y < 20; ++y) EXPECT_TRUE(Shows(50, y, Color::gray));
}

// Its mipmaps are made when it is first drawn small, after it has been drawn at full size.
TEST_F(Drawing, AnAtlasDrawnLargeStaysSmoothOnceDrawnSmall) {
    const Texture stripes({400, 400}, StripedRows);
    list.AddQuad(&stripes, identity, {{0, 0}, {400, 400}}, whole, Color::white);
    Draw();
    EXPECT_TRUE(Shows(50, 40, Color::white));
    EXPECT_TRUE(Shows(50, 41, Color::black));
    list.Reset({100, 100});
    list.AddQuad(&stripes, identity, {{0, 0}, {80, 80}}, whole, Color::white);
    Draw();
    for (int y = 10; y < 20; ++y) EXPECT_TRUE(Shows(50, y, Color::gray)) << y;
}

TEST_F(Drawing, AnAtlasDrawnSmallIsSharpOnceDrawnLarger) {
    const Texture stripes({100, 100}, [] {
        Bitmap bitmap({100, 100}, Color::black);
        for (int y = 0; y < 100; y += 2) std::ranges::fill(bitmap.row(y), Pixel::From(Color::white));
        return bitmap;
    });
    list.AddQuad(&stripes, identity, {{0, 0}, {50, 50}}, whole, Color::white);
    Draw();
    EXPECT_TRUE(Shows(25, 25, Color::gray, 0.05f));
    list.Reset({100, 100});
    list.AddQuad(&stripes, identity, {{0, 0}, {100, 100}}, whole, Color::white);
    Draw();
    for (int y = 40; y < 44; ++y) EXPECT_TRUE(Shows(50, y, y % 2 == 0 ? Color::white : Color::black)) << y;
}

/// A page of odd size with detail and translucency everywhere, and its file.
struct Page {
    Bitmap pixels{{97, 61}};
    std::string file;

    Page() {
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                pixels.row(y)[x] = {std::uint8_t(x * 37 + y * 11), std::uint8_t(y * 53 ^ x * 7),
                                    std::uint8_t((x ^ y) * 29), std::uint8_t(x % 7 == 0 ? 0 : 40 + (x * y) % 216)};
        file = pixels.EncodePng();
    }
};

// A page not in memory is read from its file a row at a time, and reduced as it is read: at every scale it is kept at,
// it must look just as when it is decoded whole.
TEST_F(Drawing, APageReadARowAtATimeLooksAsWhenDecodedWhole) {
    const Page page;
    const auto decode = [&] { return Bitmap::Decode(page.file); };
    const Texture decoded(page.pixels.size(), decode), read(page.pixels.size(), decode, [&] { return page.file; });
    // Drawn at a half, two thirds and the whole of its size, and larger, it is kept at those scales; smaller, it has
    // mipmaps.
    for (const float scale : {0.2f, 0.5f, 0.7f, 1.f, 1.6f}) {
        std::array<Bitmap, 2> pictures;
        for (int i = 0; i < 2; ++i) {
            Window fresh{{.size = {16, 16}, .offscreen = true}};
            list.Reset({160, 100});
            list.Clear(Color::white);
            list.AddQuad(i == 0 ? &decoded : &read, identity, {{1, 2}, Vec2(1, 2) + Vec2(page.pixels.size()) * scale},
                         whole, Color::white);
            pictures[i] = fresh.Capture(list);
        }
        EXPECT_TRUE(std::ranges::equal(pictures[0].pixels(), pictures[1].pixels())) << "at " << scale;
    }
}

// The pixels of a page go once the GPU has them; whoever reads them later gets them all the same, and a change
// written to them shows in the next frame and is kept.
TEST_F(Drawing, APageThatLetGoOfItsPixelsStillGivesThemAndShowsAChange) {
    const Page page;
    int decoded = 0;
    Texture texture(
        page.pixels.size(), [&] { return ++decoded, Bitmap::Decode(page.file); }, [&] { return page.file; });
    EXPECT_TRUE(std::ranges::equal(texture.pixels().pixels(), page.pixels.pixels()));
    list.AddQuad(&texture, identity, {{0, 0}, {97, 61}}, whole, Color::white);
    Draw();
    // A part is read from the file only as far as it reaches, and is clear where it lies outside the page.
    EXPECT_TRUE(std::ranges::equal(texture.CopyPixels({90, 50}, {10, 20}).pixels(),
                                   page.pixels.Cropped({90, 50}, {10, 20}).pixels()));
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(std::ranges::equal(texture.pixels().pixels(), page.pixels.pixels()));
    EXPECT_EQ(decoded, 2);

    texture.EditPixels().SetPixel(20, 30, Color::black);
    Draw();
    EXPECT_TRUE(Shows(20, 30, Color::black));
    list.Reset({100, 100});
    list.AddQuad(&texture, identity, {{0, 0}, {97, 61}}, whole, Color::white);
    Draw();
    EXPECT_TRUE(Shows(20, 30, Color::black));
    EXPECT_EQ(texture.pixels().GetPixel(20, 30), Color::black);
    EXPECT_EQ(decoded, 2);
}

// What stands still from frame to frame is drawn once into a picture of its own; whatever changes under, over or
// within it, or the screen's size, must show at once.
TEST_F(Drawing, WhatStandsStillIsRedrawnAfterAChangeOrAResize) {
    Texture paint(Bitmap({2, 2}, Color::white));
    struct Scene {
        Color ground = Color::blue, hills = Color::green;
        float mover = 10;
        Size screen{100, 100};
    } scene;
    const auto build = [&] {
        list.Reset(scene.screen);
        list.Clear(Color::black);
        // A still ground of several layers, a moving cloud, still hills over it, and a moving figure on top.
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, Vec2(scene.screen), scene.ground);
        Fill({scene.mover, 80}, {scene.mover + 10, 90}, Color::white);
        for (int layer = 0; layer < 3; ++layer) Fill({0, 0}, {Vec2(scene.screen).x, 40}, scene.hills.WithAlpha(0.5f));
        list.AddQuad(&paint, identity, {{0, 50}, {20, 70}}, whole, Color::white);
        Fill({scene.mover, 10}, {scene.mover + 10, 20}, Color::red);
    };
    const auto fresh = [&] {
        Window other{{.size = {16, 16}, .offscreen = true}};
        return other.Capture(list);
    };
    const auto matchesFresh = [&] { return Testing::SamePicture(picture, fresh()); };
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            scene.mover += 1;
            build();
            Draw();
        }
    };

    frames(4);
    EXPECT_TRUE(matchesFresh());
    scene.ground = Color::yellow;
    frames(1);
    EXPECT_TRUE(Shows(50, 60, Color::yellow));
    frames(3);
    scene.hills = Color::red;
    frames(1);
    EXPECT_TRUE(matchesFresh());
    frames(3);
    paint.EditPixels().SetPixel(0, 0, Color::red);
    frames(1);
    EXPECT_TRUE(Shows(2, 52, Color::red));
    EXPECT_TRUE(matchesFresh());
    frames(3);
    list.Clear(Color::black);
    scene.screen = {60, 120};
    frames(1);
    EXPECT_EQ(picture.size(), Size(60, 120));
    EXPECT_TRUE(matchesFresh());
    frames(3);
    EXPECT_TRUE(matchesFresh());
}

// What an opaque upright rectangle hides entirely is not drawn at all, and the picture is the one that drawing
// everything gives: that with the rectangle a shade short of opaque, which hides nothing.
TEST_F(Drawing, WhatAnOpaqueRectangleHidesIsLeftOutWithTheSamePicture) {
    const Texture solid(Bitmap({8, 8}, Color::green));
    const Matrix turned = glm::translate(
        glm::rotate(glm::translate(Matrix(1), Vec3(50, 50, 0)), glm::radians(45.f), Vec3(0, 0, 1)), Vec3(-50, -50, 0));
    struct Case {
        const char* name;
        const Texture* texture;
        Color color;
        Blend blend = Blend::Normal;
        Rect rect{{10, 10}, {90, 90}};
        const Matrix* toWorld = &identity;
        Rect clip{{0, 0}, {100, 100}};
        float seam = 0; ///< Drawn as two tiles side by side, split here,
        float gap = 0;  ///< and this far apart.
        bool hides;
    };
    const Case cases[] = {
        {.name = "plain", .texture = nullptr, .color = Color::red, .hides = true},
        {.name = "from an opaque texture", .texture = &solid, .color = Color::white, .hides = true},
        {.name = "tinted, a little larger",
         .texture = &solid,
         .color = Color::yellow,
         .rect = {{9.5f, 9.5f}, {95, 95}},
         .hides = true},
        {.name = "half transparent", .texture = nullptr, .color = Color::red.WithAlpha(0.5f), .hides = false},
        {.name = "added", .texture = nullptr, .color = Color::red, .blend = Blend::Additive, .hides = false},
        {.name = "turned",
         .texture = nullptr,
         .color = Color::red,
         .rect = {{-10, -10}, {110, 110}},
         .toWorld = &turned,
         .hides = false},
        {.name = "short of the sprite",
         .texture = nullptr,
         .color = Color::red,
         .rect = {{10, 10}, {89, 90}},
         .hides = false},
        {.name = "clipped short of it",
         .texture = nullptr,
         .color = Color::red,
         .clip = {{0, 0}, {100, 80}},
         .hides = false},
        {.name = "off by half a pixel",
         .texture = nullptr,
         .color = Color::red,
         .rect = {{10.5f, 10}, {90, 90}},
         .hides = false},
        {.name = "in two tiles", .texture = &solid, .color = Color::white, .seam = 50.3f, .hides = true},
        {.name = "in two tiles a pixel apart",
         .texture = &solid,
         .color = Color::white,
         .seam = 50.3f,
         .gap = 1,
         .hides = false},
    };
    for (const Case& test : cases) {
        CountedPage page({4, 4}, [](int x, int y) { return (x + y) % 2 ? Color::white : Color::blue; });
        const auto build = [&](float alpha) {
            list.Reset({100, 100});
            list.Clear(Color::cyan);
            list.AddQuad(&page.texture, identity, {{10, 10}, {90, 90}}, whole, Color::white);
            list.PushClip(identity, test.clip);
            const Color color = test.color.WithAlpha(test.color.a * alpha);
            if (test.seam > 0) {
                list.AddQuad(test.texture, identity, {test.rect.min, {test.seam, test.rect.max.y}}, whole, color);
                list.AddQuad(test.texture, identity, {{test.seam + test.gap, test.rect.min.y}, test.rect.max}, whole,
                             color);
            } else {
                list.AddQuad(test.texture, *test.toWorld, test.rect, whole, color, test.blend);
            }
            list.PopClip();
        };
        build(1);
        for (int frame = 0; frame < 3; ++frame) Draw();
        EXPECT_EQ(page.decoded == 0, test.hides) << test.name;
        const Bitmap seen = picture;
        build(0.995f);
        Window other{{.size = {16, 16}, .offscreen = true}};
        EXPECT_TRUE(SamePicture(seen, other.Capture(list))) << test.name;
    }
}

// A rectangle from an atlas hides what is under it only where filtering reads nothing but opaque pixels: at the edge
// of its ink the pixel beyond is read too, and a page kept smaller, or drawn from its reductions, reads further.
TEST_F(Drawing, AnAtlasRectangleHidesOnlyWhereAllThatItsFilteringReadsIsOpaque) {
    struct Case {
        int page;           ///< Its side; the middle three quarters are opaque, the rest faint.
        int inset;          ///< Page pixels inside the edge of the opaque part.
        float shrinkage;    ///< Page pixels for each of the screen.
        bool speck = false; ///< One pixel in the middle is a shade short of opaque.
        bool hides;
    };
    const Case cases[] = {
        // Kept whole.
        {.page = 128, .inset = 0, .shrinkage = 1, .hides = false},
        {.page = 128, .inset = 1, .shrinkage = 1, .hides = true},
        {.page = 128, .inset = 1, .shrinkage = 1, .speck = true, .hides = false},
        // Kept at half size.
        {.page = 256, .inset = 1, .shrinkage = 2, .hides = false},
        {.page = 256, .inset = 4, .shrinkage = 2, .hides = true},
        // Drawn from its reductions.
        {.page = 256, .inset = 4, .shrinkage = 4, .hides = false},
        {.page = 256, .inset = 24, .shrinkage = 4, .hides = true},
    };
    for (const Case& test : cases) {
        const int edge = test.page / 8, middle = test.page / 2;
        CountedPage cover({test.page, test.page}, [&](int x, int y) {
            if (test.speck && x == middle && y == middle) return Color::green.WithAlpha(254.f / 255);
            const bool inside = x >= edge && x < test.page - edge && y >= edge && y < test.page - edge;
            return Color::green.WithAlpha(inside ? 1 : 0.3f);
        });
        CountedPage under({4, 4}, [](int x, int y) { return (x + y) % 2 ? Color::white : Color::blue; });
        const float from = float(edge + test.inset) / float(test.page), to = 1 - from;
        const float side = std::round((to - from) * float(test.page) / test.shrinkage);
        const Rect rect = Rect::At(Vec2(std::round(50 - side / 2)), Vec2(side));
        const auto build = [&](float alpha) {
            list.Reset({100, 100});
            list.Clear(Color::black);
            list.AddQuad(&under.texture, identity, rect, whole, Color::white);
            list.AddQuad(&cover.texture, identity, rect, {{from, from}, {to, to}}, Color::white.WithAlpha(alpha));
        };
        const std::string name = fmt::format("{} inside a page of {} at {}", test.inset, test.page, test.shrinkage);
        build(1);
        for (int frame = 0; frame < 3; ++frame) Draw();
        EXPECT_EQ(under.decoded == 0, test.hides) << name;
        const Bitmap seen = picture;
        build(0.995f);
        Window other{{.size = {16, 16}, .offscreen = true}};
        EXPECT_TRUE(SamePicture(seen, other.Capture(list))) << name;
    }
}

TEST_F(Drawing, ATranslucentStrokeIsEvenWithRoundEndsAndCorners) {
    const Color half = Color::white.WithAlpha(0.5f);
    const StrokePoint points[] = {{{20, 20}, 20, half}, {{80, 20}, 20, half}, {{80, 80}, 20, half}};
    AddStroke(list, points);
    Draw();
    for (Size in : {Size(12, 20), Size(75, 25), Size(85, 14), Size(80, 87)})
        EXPECT_TRUE(Shows(in.x, in.y, Color::gray)) << in.x << ", " << in.y;
    for (Size out : {Size(11, 11), Size(88, 11), Size(50, 32), Size(88, 88)})
        EXPECT_TRUE(Shows(out.x, out.y, Color::black)) << out.x << ", " << out.y;
}

// The falloff of a disc of twelve rings, linear between them, added to what lies behind; nothing beyond its rim.
TEST_F(Drawing, AGlowFadesFromItsCentreToItsRimAndAddsToWhatIsBehind) {
    const Color behind{0.25f, 0.25f, 0.25f, 1}, light{1, 0.6f, 0.2f, 0.7f};
    const Vec2 centre{50, 50};
    const float radius = 45;
    const auto strength = [](float out) {
        const auto ring = [](float t) { return (1 - t) * (1 - t) * (1 - t) * (1 + 2 * t); };
        if (out >= 1) return 0.f;
        const float at = out * 12, inner = std::floor(at);
        return ring(inner / 12) + (ring((inner + 1) / 12) - ring(inner / 12)) * (at - inner);
    };
    list.Clear(behind);
    AddGlow(list, centre, radius, light);
    Draw();
    int wrong = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const float out = glm::distance(Vec2(float(x), float(y)) + 0.5f, centre) / radius;
            const Color added = light * (light.a * strength(out));
            const Color expected = behind + added;
            if (!Shows(x, y, expected, 3.5f / 255) && wrong++ < 5)
                ADD_FAILURE() << x << ", " << y << ": " << Shows(x, y, expected, 3.5f / 255).message();
        }
    EXPECT_EQ(wrong, 0);
}

// A glow drawn at least as large as its picture is cut down to where that picture's light, filtered, reaches: what it
// leaves out of the octagon round its whole disc adds nothing to any pixel. Smaller, it keeps the octagon, as reduced
// pictures reach further.
TEST(Glows, LeaveOutOnlyWhatAddsNothing) {
    const Color light{1, 1, 1, 1};
    for (const float radius : {30.f, 70.f, 130.f}) {
        SCOPED_TRACE(radius);
        const Vec2 centre{150.5f, 149.25f};
        DrawList cut({300, 300}), whole({300, 300});
        cut.Clear(Color::black);
        whole.Clear(Color::black);
        AddGlow(cut, centre, radius, light);
        // The octagon round the whole disc.
        std::vector<Vertex> vertices{{centre, Vec2(0.5f), light}};
        std::vector<int> indices;
        const float corner = 1 / std::cos(glm::radians(22.5f));
        for (int side = 0; side < 8; ++side) {
            const Vec2 out = Rotated({corner, 0}, 45.f * (float(side) + 0.5f));
            vertices.push_back({centre + out * radius, 0.5f + out / 2.f, light});
            indices.insert(indices.end(), {0, side + 1, (side + 1) % 8 + 1});
        }
        whole.AddTriangles(&GlowTexture(), identity, vertices, indices, Blend::Additive);
        Window one{{.size = {16, 16}, .offscreen = true}}, other{{.size = {16, 16}, .offscreen = true}};
        const Bitmap seen = one.Capture(cut), expected = other.Capture(whole);
        int differing = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) differing += !(seen.row(y)[x] == expected.row(y)[x]);
        EXPECT_EQ(differing, 0);
        // Large, it is cut down.
        if (radius > 64) {
            EXPECT_LT(cut.commands().front().bounds.width(), 0.97f * 2 * radius / std::cos(glm::radians(22.5f)));
        }
    }
}
}
}
