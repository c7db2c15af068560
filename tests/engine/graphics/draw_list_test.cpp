#include "engine/graphics/sprite.h"
#include "engine/graphics/stroke.h"
#include "engine/platform/window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

const Matrix identity(1);
const Rect whole{{0, 0}, {1, 1}};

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

TEST_F(Drawing, AShrunkenAtlasStaysSmooth) {
    const Texture stripes({400, 400}, [] {
        Bitmap bitmap({400, 400}, Color::black);
        for (int y = 0; y < 400; y += 2) std::ranges::fill(bitmap.row(y), Pixel::From(Color::white));
        return bitmap;
    });
    list.AddQuad(&stripes, identity, {{0, 0}, {120, 120}}, whole, Color::white);
    Draw();
    for (int y = 10; y < 20; ++y) EXPECT_TRUE(Shows(50, y, Color::gray));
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
    const auto matchesFresh = [&]() -> testing::AssertionResult {
        const Bitmap expected = fresh();
        if (expected.size() != picture.size()) return testing::AssertionFailure() << "the size differs";
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const Pixel a = expected.row(y)[x], b = picture.row(y)[x];
                for (const auto& [one, other] : {std::pair(a.r, b.r), std::pair(a.g, b.g), std::pair(a.b, b.b)})
                    if (std::abs(one - other) > 2)
                        return testing::AssertionFailure() << "it differs at " << x << ", " << y;
            }
        return testing::AssertionSuccess();
    };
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

}
}
