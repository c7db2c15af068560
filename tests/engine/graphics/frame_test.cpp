/*
 * Loads small scenes from YAML text, renders them off screen and compares single pixels or corner
 * positions with what sorting, masking, cameras and texture lifetime should give. A test loads its
 * scene through Show or LoadScene; ColorAt then maps a world point through the main camera, takes
 * a whole picture and reads one pixel of it. A scene with a main camera must therefore be loaded
 * before ColorAt is called. Every picture is built afresh, so a test can change a node or
 * component and look again without reloading.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_sheet.h"
#include "engine/graphics/stroke.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

namespace Stage {

// An overlay's corners are screen pixels, so the test that uses this reads pixel (5, 5) rather
// than a world point.
struct Banner : Renderer {
    bool isOverlay() const override { return true; }
    void Draw(DrawList& list) const override { list.AddQuad(nullptr, Matrix(1), {{0, 0}, {10, 10}}, {}, Color::cyan); }
};

// Asks for the main camera during its own creation, so that a scene can list it ahead of the
// cameras and show that the lookup still works.
struct CameraSeeker : Component {
    Ref<Camera> found;
    void OnCreate() override { found = Camera::main(); }
};

}

namespace {

class Frames : public Testing::EngineTest {
protected:
    Frames() {
        // Twice as wide as tall: a camera of size 2 sees 8 by 4 units, at 100 / 4 = 25 pixels a
        // unit.
        Screen::SetSize(200, 100);
        registry().Add<Stage::Banner, Stage::CameraSeeker>();
        // Square is white and two units across, round its pivot; Flag is white and lies to the right of its own.
        AddContent("t.0.png", Bitmap({8, 8}, Color::white).EncodePng());
        AddContent("t.sheet.json", R"({"pages": [{"file": "t.0.png", "size": [8, 8]}], "sprites": {
            "Square": {"page": 0, "region": [0, 0, 8, 8], "bounds": [-1, -1, 2, 2], "border": [0, 0, 0, 0], "margin": 0},
            "Flag": {"page": 0, "region": [0, 0, 8, 8], "bounds": [0, 0, 2, 1], "border": [0, 0, 0, 0], "margin": 0}}})");
    }

    void Show(const std::string& nodes) { LoadScene("nodes:\n- {name: Camera, Camera: {}}\n" + nodes); }

    Bitmap Picture() {
        // Made on the first picture and kept for later ones; tests that only build a draw list
        // never open it.
        if (!window) window.emplace(Window::Options{.offscreen = true});
        DrawList list;
        BuildFrame(list);
        return window->Capture(list);
    }
    Color ColorAt(Vec2 world) {
        // The conversion to Size drops the fraction, so tests ask for points well inside a shape.
        const Size at = Camera::main()->WorldToScreen(world);
        return Picture().GetPixel(at.x, at.y);
    }

    std::optional<Window> window;
};

// A leads by its layer, B by its order and C by standing nearer. F comes last in spite of its
// order of 99, because the layer is compared first.
TEST_F(Frames, LayerThenOrderThenNearnessThenTheFileDecideWhatIsInFront) {
    Show(R"(
- {name: A, position: [0, 0, 9], SpriteRenderer: {sprite: t/Square, color: "#f00", sortingLayer: Front}}
- {name: B, position: [0, 0, 9], SpriteRenderer: {sprite: t/Square, color: "#0f0", sortingOrder: 1}}
- {name: C, position: [0, 0, -1], SpriteRenderer: {sprite: t/Square, color: "#00f"}}
- {name: E, SpriteRenderer: {sprite: t/Square}}
- {name: D, SpriteRenderer: {sprite: t/Square, color: "#ff0"}}
- {name: F, SpriteRenderer: {sprite: t/Square, color: "#f0f", sortingLayer: Back, sortingOrder: 99}})");
    // D and E tie on layer, order and depth, so D is in front only because it comes later in the
    // file. Switching E off and on must not change that.
    NodeAt("E")->SetActive(false);
    NodeAt("E")->SetActive(true);
    const std::pair<const char*, Color> frontToBack[] = {{"A", Color::red},   {"B", Color::green},
                                                         {"C", Color::blue},  {"D", Color::yellow},
                                                         {"E", Color::white}, {"F", Color::magenta}};
    // Each round hides the node just seen, so that the next picture shows the one behind it.
    for (const auto& [name, color] : frontToBack) {
        EXPECT_EQ(ColorAt({0, 0}), color) << name;
        NodeAt(name)->SetActive(false);
    }
}

TEST_F(Frames, AGroupSortsAsOne) {
    Show(R"(
- {name: Between, SpriteRenderer: {sprite: t/Square, color: "#0f0", sortingOrder: 5}}
- name: Group
  SortingGroup: {}
  children:
    - {name: Top, SpriteRenderer: {sprite: t/Square, color: "#f00", sortingOrder: 10}}
    - {name: Bottom, SpriteRenderer: {sprite: t/Square}})");
    // Top's order of 10 counts only inside the group, which itself stands at 0, below Between's 5.
    // Raised to 6, the whole group passes Between, and Top is what shows of it.
    EXPECT_EQ(ColorAt({0, 0}), Color::green);
    Get<SortingGroup>("Group")->sortingOrder = 6;
    EXPECT_EQ(ColorAt({0, 0}), Color::red);
}

TEST_F(Frames, MasksShowAndHideWithinTheirGroup) {
    Show(R"(
- {name: Outer, scale: 9, SpriteRenderer: {sprite: t/Square, color: "#00f", masking: Outside}}
- {name: Hole, position: [-5, 0], SpriteMask: {sprite: t/Square}}
- name: Group
  SortingGroup: {}
  children:
    - {name: Window, position: [5, 0], SpriteMask: {sprite: t/Square}}
    - {name: Inner, position: [5, 0], scale: 3, SpriteRenderer: {sprite: t/Square, color: "#f00", masking: Inside}})");
    // Hole covers x from -6 to -4 and cuts Outer there, leaving the background. Inner spans 2 to 8
    // but shows only within Window, from 4 to 6, so at 7 Outer is seen.
    EXPECT_EQ(ColorAt({-5, 0}), Color::black);
    EXPECT_EQ(ColorAt({5, 0}), Color::red);
    EXPECT_EQ(ColorAt({7, 0}), Color::blue);
    NodeAt("Window")->SetActive(false);
    // With no mask left in its group, Inner is not drawn at all, rather than drawn whole.
    EXPECT_EQ(ColorAt({5, 0}), Color::blue);
}

TEST_F(Frames, AFlipMirrorsAboutThePivot) {
    Show("- {name: A, position: [1, 0], scale: 2, SpriteRenderer: {sprite: t/Flag, flipX: true}}");
    // Unflipped, the sprite would run from 1 to 1 + 2 * 2 = 5; mirrored about its pivot at x = 1
    // it runs from -3 to 1.
    EXPECT_EQ(Get<SpriteRenderer>("A")->bounds(), (Rect{{-3, 0}, {1, 2}}));
    EXPECT_EQ(ColorAt({-2, 1}), Color::white);
    EXPECT_EQ(ColorAt({2, 1}), Color::black);
}

TEST_F(Frames, CamerasStackByDepthUnderTheOverlays) {
    LoadScene(R"(
nodes:
  - {name: Banner, Stage.Banner: {sortingLayer: Background}, Stage.CameraSeeker: {}}
  - {name: Far, position: [50, 0], Camera: {isMain: false, depth: -1, layers: [Far], background: "#00f"}}
  - {name: Near, Camera: {clears: false, hiddenLayers: [Far]}}
  - {name: Hill, layer: Far, position: [50, 0], scale: 3, SpriteRenderer: {sprite: t/Square, color: "#0f0"}}
  - {name: Unseen, layer: Far, scale: 9, SpriteRenderer: {sprite: t/Square}}
  - {name: Hero, SpriteRenderer: {sprite: t/Square, color: "#f00", sortingOrder: -5}})");
    EXPECT_EQ(Get<Stage::CameraSeeker>("Banner")->found, Get<Camera>("Near"));
    // Hero's order is below Hill's, yet it is in front, since Near draws after Far whatever the
    // orders. Unseen would cover all three points in white if Near did not hide its layer.
    EXPECT_EQ(ColorAt({0, 0}), Color::red);
    // Points are given in Near's world, but Far's picture lies at the same pixels: x = 2 here is x
    // = 52 for Far, within Hill's 47 to 53, and x = 8 is past it, on Far's background.
    EXPECT_EQ(ColorAt({2, 0}), Color::green);
    EXPECT_EQ(ColorAt({8, 0}), Color::blue);
    EXPECT_EQ(Picture().GetPixel(5, 5), Color::cyan);
}

// A camera that stands between pixels shows the world on whole pixels, within half a pixel of where it would lie, so
// that all it follows moves by whole pixels; touches still land where they are drawn.
TEST_F(Frames, ACameraShowsTheWorldOnWholePixels) {
    LoadScene("nodes: [{name: Camera, position: [3.013, 1.021, -10], Camera: {size: 2}}]");
    const Ref<Camera> camera = Camera::main();
    const Vec2 middle = Vec2(Screen::size()) / 2.f;
    for (const Vec2& world : {Vec2(0), Vec2(3.013f, 1.021f), Vec2(-7.5f, 2.25f)}) {
        const Vec2 at = camera->WorldToScreen(world);
        // Where the point would lie without snapping. For the world's origin this is (100 -
        // 75.325, 50 - 25.525) = (24.675, 24.475), so the only whole pixel within half a pixel
        // each way is (25, 24).
        const Vec2 exact = middle + (world - Vec2(3.013f, 1.021f)) * camera->pixelsPerUnit();
        EXPECT_LE(std::abs(at.x - exact.x), 0.5f) << world.x;
        EXPECT_LE(std::abs(at.y - exact.y), 0.5f) << world.y;
        EXPECT_THAT(camera->ScreenToWorld(at), IsNear(world));
    }
    const Vec2 origin = camera->WorldToScreen(Vec2(0));
    EXPECT_EQ(origin, glm::round(origin));
    // Guards the test itself: had the camera's position fallen on whole pixels, the checks above
    // would pass without any snapping.
    EXPECT_NE(origin, middle - Vec2(3.013f, 1.021f) * camera->pixelsPerUnit()) << "not on whole pixels of itself";
}

// As a camera glides, what lies in the world moves by whole pixels on the screen, and what the camera carries, such as
// a sky, stays just where it is.
TEST_F(Frames, WhatACameraCarriesStaysPutAsItGlides) {
    LoadScene(R"(nodes:
- {name: Camera, position: [0.013, 0, -10], Camera: {}, children: [{name: Sky, position: [0.37, 0.21, 10],
   SpriteRenderer: {sprite: t/Square}}]}
- {name: Tree, position: [1.21, 0.4, 0], SpriteRenderer: {sprite: t/Flag}})");
    // Gathers corners in the order they are drawn: the sky's four come first, then the tree's
    // four, which the loop below relies on.
    const auto corners = [] {
        DrawList list;
        BuildFrame(list);
        std::vector<Vec2> seen;
        for (const DrawList::Command& command : list.commands())
            for (const DrawList::Point& point : command.points) seen.push_back(point.position);
        return seen;
    };
    const std::vector<Vec2> before = corners();
    NodeAt("Camera")->SetPosition({0.161f, 0.052f, -10});
    const std::vector<Vec2> after = corners();
    // Stops here if either sprite is missing, since the loop indexes all eight corners.
    ASSERT_EQ(before.size(), 8u);
    ASSERT_EQ(after.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_THAT(after[i], IsNear(before[i])) << "the sky, corner " << i;
        const Vec2 moved = after[i + 4] - before[i + 4];
        EXPECT_THAT(moved, IsNear(glm::round(moved))) << "the tree, corner " << i;
        EXPECT_NE(moved, Vec2(0));
    }
}

TEST_F(Frames, ACameraConvertsBothWays) {
    LoadScene("nodes: [{name: Camera, position: [3, 1, -10], Camera: {size: 2}}]");
    const Ref<Camera> camera = Camera::main();
    EXPECT_EQ(camera->visibleRect(), (Rect{{-1, -1}, {7, 3}}));
    // The third coordinate is the distance in front of the camera: 9 from z = -10 gives -1.
    EXPECT_THAT(camera->ScreenToWorld(Vec3(200, 0, 9)), IsNear(Vec3(7, -1, -1)));
    camera->node().SetAngle(90);
    // Turned by 90 degrees, the camera has the world's up on its right, so one unit above its
    // centre appears 25 pixels to the right of (100, 50).
    EXPECT_THAT(camera->WorldToScreen(Vec3(3, 2, 0)), IsNear(Vec3(125, 50, 10)));
    EXPECT_THAT(camera->ScreenToWorld(Vec2(125, 50)), IsNear(Vec2(3, 2)));
}

TEST_F(Frames, LinesFollowTheirNodeAndLightsTheirIntensity) {
    Show(R"(
- name: Line
  position: [0, -3]
  LineRenderer: {points: [[-4, 0], [4, 0]], worldSpace: false, width: 1, outlineWidth: 0.5, outlineColor: "#f00"}
- {name: Lamp, position: [0, 2], Light: {color: "#0f0"}})");
    EXPECT_EQ(ColorAt({3, -3}), Color::white);
    // The line is 1 wide about y = -3 and so ends at -3.5; the outline adds 0.5 more, down to -4.
    EXPECT_EQ(ColorAt({3, -3.8f}), Color::red);
    const float dim = ColorAt({0.8f, 2}).g;
    EXPECT_GT(dim, 0.1f);
    Get<Light>("Lamp")->intensity = 1.8f;
    EXPECT_GT(ColorAt({0.8f, 2}).g, dim + 0.1f);
}

TEST_F(Frames, AnAtlasIsSharedCountsWhileItIsDrawnAndGoesWithItsLastSprite) {
    Show("- {name: A, SpriteRenderer: {sprite: t/Square}, children: [{name: B, active: false, SpriteRenderer: {sprite: "
         "t/Flag}}]}");
    // Beside the lights' picture, made at the start and kept.
    const auto pages = [] {
        return std::ranges::count_if(Texture::All(), [](auto* t) { return t != &GlowTexture(); });
    };
    // Two sprites, one of them on an inactive node, share a single page.
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(Texture::TotalBytes(), 0u); // Nothing is drawn yet.
    Picture();
    EXPECT_GT(Texture::TotalBytes(), 0u);

    // Holds the page through one sprite while the scene that used it is replaced.
    Asset<Sprite> flag = Resources::Load<Sprite>("t/Flag");
    Show("");
    // The bytes still count after this many frames and are gone two frames later, while the
    // texture object lives on until the handle below is dropped.
    RunFrames(Texture::residentFrames);
    EXPECT_GT(Texture::TotalBytes(), 0u);
    RunFrames(2);
    EXPECT_EQ(Texture::TotalBytes(), 0u);
    EXPECT_EQ(pages(), 1);
    flag = nullptr;
    EXPECT_EQ(pages(), 0);
}

TEST_F(Frames, AMisspeltSpriteOrLayerNamesItsPlace) {
    Show("- {name: A, SpriteRenderer: {sprite: t/Sqare}}");
    Show("- {name: A, SpriteRenderer: {sortingLayer: Frnt}}");
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("Test.scene.yaml:3: there is no Sprite \"t/Sqare\""),
                            HasSubstr("Test.scene.yaml:3: there is no sorting layer \"Frnt\"")));
}

TEST_F(Frames, ABakedSpritesPixelsBoundsAndOutlineAgree) {
    for (const Asset<Sprite>& sprite : Resources::Load<SpriteSheet>("common/fruits")->LoadSprites()) {
        const Bitmap pixels = sprite->CopyPixels();
        // True if a pixel of alpha 100 or more lies within 4 pixels of the point, each way; the 9
        // by 9 crop is centred on it. Pixels and outline agree only if both are measured from the
        // corner of the bounds.
        const auto solidNear = [&](Vec2 point) {
            const Size at = (point - sprite->bounds().min) * sprite->pixelsPerUnit();
            return std::ranges::any_of(pixels.Cropped(at - 4, {9, 9}).pixels(), [](Pixel p) { return p.a >= 100; });
        };
        EXPECT_TRUE(std::ranges::all_of(sprite->outline().at(0), solidNear)) << sprite->name();
    }
}

}
