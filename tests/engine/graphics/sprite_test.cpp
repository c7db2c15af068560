#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_sheet.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"
#include "support/pictures.h"
#include <glm/gtc/matrix_transform.hpp>
#include <set>

using namespace Engine;
using testing::HasSubstr;

namespace {

class SpriteMeshes : public Testing::EngineTest {
protected:
    /// The same sprite as a sheet baked before meshes would give it.
    static Sprite Whole(const Sprite& sprite) {
        const auto sheet = Resources::Load<SpriteSheet>(sprite.resourceName.substr(0, sprite.resourceName.rfind('/')));
        Data baked = *sheet->Find(sprite.name());
        baked.Erase("mesh");
        return Sprite(sheet, baked);
    }

    static DrawList::Command OnlyBatch(const DrawList& list) {
        EXPECT_EQ(list.commands().size(), 1u);
        return list.commands().empty() ? DrawList::Command{} : list.commands().front();
    }
};

TEST_F(SpriteMeshes, SheetsLoadWithOrWithoutMeshes) {
    AddContent("m.0.png", Bitmap({40, 40}, Color::white).EncodePng());
    const auto sheet = [](const char* mesh) {
        return fmt::format(R"({{"pages": [{{"file": "m.0.png", "size": [40, 40]}}], "sprites": {{"A": {{"page": 0,
            "region": [0, 0, 36, 36], "bounds": [-1, -1, 2, 2], "border": [0, 0, 0, 0], "margin": 2{}}}}}}})",
                           mesh);
    };
    AddContent("old.sheet.json", sheet(""));
    // A square in the top left quarter of the drawn rectangle, which runs from -2 to 38.
    AddContent("new.sheet.json", sheet(R"(, "mesh": {"reach": 8, "points": "-2 -2 18 -2 18 18 -2 18",
        "triangles": "0 1 2 0 2 3"})"));
    const auto old = Resources::Load<Sprite>("old/A");
    EXPECT_TRUE(old->mesh().indices.empty());
    const auto meshed = Resources::Load<Sprite>("new/A");
    EXPECT_THAT(meshed->mesh().points,
                testing::ElementsAre(Testing::IsNear(Vec2(0, 1)), Testing::IsNear(Vec2(0.5f, 1)),
                                     Testing::IsNear(Vec2(0.5f)), Testing::IsNear(Vec2(0, 0.5f))));
    const std::pair<const char*, const char*> damaged[] = {
        {R"("points": "0 0 1 1", "triangles": "0 1 2")", "the mesh is damaged"},
        {R"("points": "0 0 1 1 40 0", "triangles": "0 1 2")", "the mesh is damaged"},
        {R"("points": "0 0 1 1 2", "triangles": "0 1 1")", "the mesh is damaged"},
        {R"("points": "0 0 1 1 2 x", "triangles": "0 1 2")", "it should hold whole numbers"},
    };
    for (int i = 0; const auto& [mesh, problem] : damaged) {
        const std::string name = fmt::format("bad{}", i++);
        AddContent(name + ".sheet.json", sheet(fmt::format(R"(, "mesh": {{"reach": 8, {}}})", mesh).c_str()));
        try {
            Resources::Load<Sprite>(name + "/A");
            ADD_FAILURE() << "a damaged mesh loaded: " << mesh;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(name + ".sheet.json"));
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }

    // Drawn 40 pixels across, the old sprite is its whole rectangle and the new one its quarter; drawn a tenth of
    // that, filtering reaches past the mesh, and the rectangle is drawn again.
    const auto drawn = [](const Sprite& sprite, float pixelsPerUnit) {
        DrawList list({100, 100});
        list.SetView(glm::scale(glm::translate(Matrix(1), Vec3(50, 50, 0)), Vec3(pixelsPerUnit)));
        list.AddSprite(sprite, Matrix(1));
        return OnlyBatch(list);
    };
    const DrawList::Command whole = drawn(*old, 18), quarter = drawn(*meshed, 18), small = drawn(*meshed, 1.8f);
    EXPECT_EQ(whole.indices.size(), 6u);
    EXPECT_EQ(whole.bounds, Rect({30, 30}, {70, 70}));
    EXPECT_EQ(quarter.indices.size(), 6u);
    EXPECT_EQ(quarter.bounds, Rect({30, 50}, {50, 70}));
    EXPECT_EQ(small.bounds, Rect({48, 48}, {52, 52}));

    // With a closer mesh as well, of the square's top left quarter: drawn larger than its pixels the sprite uses it,
    // at its own size the mesh that reaches further, and shrunk its rectangle.
    AddContent("near.sheet.json", sheet(R"(, "mesh": {"reach": 8, "points": "-2 -2 18 -2 18 18 -2 18",
        "triangles": "0 1 2 0 2 3"}, "nearMesh": {"reach": 2, "points": "-2 -2 8 -2 8 8 -2 8",
        "triangles": "0 1 2 0 2 3"})"));
    const auto near = Resources::Load<Sprite>("near/A");
    const Rect large = drawn(*near, 54).bounds;
    EXPECT_NEAR(large.max.x, 20, 1e-3);
    EXPECT_NEAR(large.min.y, 80, 1e-3);
    EXPECT_EQ(drawn(*near, 18).bounds, quarter.bounds);
    EXPECT_EQ(drawn(*near, 1.8f).bounds, small.bounds);
}

// A mesh of boxes, where boxes below meet the one above at corners of their own, is drawn upright as a rectangle of two
// triangles for each box, the same cover; turned, or where the mesh fans out, as its triangles.
TEST_F(SpriteMeshes, AMeshOfBoxesIsDrawnUprightAsItsRectangles) {
    AddContent("m.0.png", Bitmap({40, 40}, Color::white).EncodePng());
    const auto sheet = [](const char* points, const char* triangles) {
        return fmt::format(R"({{"pages": [{{"file": "m.0.png", "size": [40, 40]}}], "sprites": {{"A": {{"page": 0,
            "region": [0, 0, 36, 36], "bounds": [-1, -1, 2, 2], "border": [0, 0, 0, 0], "margin": 2,
            "mesh": {{"reach": 8, "points": "{}", "triangles": "{}"}}}}}}}})",
                           points, triangles);
    };
    // A box over the top 18 of the 40 rows drawn, and two boxes under it that meet its bottom edge at 4 and 30, where
    // it has corners too: points 0 and 1 its top corners, 2 to 5 along its bottom, 6 to 9 the lower boxes' bottoms.
    AddContent("boxes.sheet.json", sheet("-2 -2 38 -2 -2 16 4 16 30 16 38 16 -2 38 4 38 30 38 38 38 ",
                                         "0 2 3 0 3 4 0 4 1 1 4 5 2 6 7 2 7 3 4 8 9 4 9 5"));
    // A fan from the middle, over half of the rectangle: no boxes.
    AddContent("fan.sheet.json", sheet("18 18 -2 -2 38 -2 38 38", "0 1 2 0 2 3"));
    const auto boxes = Resources::Load<Sprite>("boxes/A"), fan = Resources::Load<Sprite>("fan/A");
    EXPECT_THAT(boxes->mesh().boxes, testing::ElementsAre(Rect({0, 0.55f}, {1, 1}), Rect({0, 0}, {0.15f, 0.55f}),
                                                          Rect({0.8f, 0}, {1, 0.55f})));
    EXPECT_TRUE(fan->mesh().boxes.empty());

    const auto drawn = [](const Sprite& sprite, Vec2 across, Vec2 up) {
        DrawList list({100, 100});
        Matrix view(1);
        view[0] = Vec4(across, 0, 0), view[1] = Vec4(up, 0, 0), view[3] = Vec4(50, 50, 0, 1);
        list.SetView(view);
        list.AddSprite(sprite, Matrix(1));
        return OnlyBatch(list);
    };
    const auto area = [](const DrawList::Command& command) {
        float twice = 0;
        for (std::size_t i = 0; i < command.indices.size(); i += 3) {
            const auto at = [&](std::size_t k) { return command.points[std::size_t(command.indices[i + k])].position; };
            const Vec2 one = at(1) - at(0), other = at(2) - at(0);
            twice += std::abs(one.x * other.y - one.y * other.x);
        }
        return twice / 2;
    };
    // Of the 40 pixels square that 18 pixels a unit draw, the top box covers 0.45 and the two under it 0.55 of 0.35.
    const float covered = 40 * 40 * (0.45f + 0.55f * 0.35f) / 18 / 18;
    const std::pair<Vec2, Vec2> placings[] = {
        {{18, 0}, {0, 18}}, {{-18, 0}, {0, 12}}, {{0, 18}, {-18, 0}}, {{0, -9}, {-20, 0}}};
    for (const auto& [across, up] : placings) {
        const DrawList::Command upright = drawn(*boxes, across, up);
        const float scale = std::abs(across.x * up.y - across.y * up.x);
        EXPECT_EQ(upright.indices.size(), 18u) << across.x;
        EXPECT_NEAR(area(upright), covered * scale, 0.1f) << across.x;
        for (std::size_t quad = 0; quad < 3; ++quad) {
            // On two columns and two rows, to the bit.
            std::set<float> columns, rows;
            for (std::size_t k = 4 * quad; k < 4 * quad + 4; ++k) {
                columns.insert(upright.points[k].position.x);
                rows.insert(upright.points[k].position.y);
            }
            EXPECT_EQ(columns.size(), 2u) << across.x << " box " << quad;
            EXPECT_EQ(rows.size(), 2u) << across.x << " box " << quad;
        }
    }
    const DrawList::Command turned = drawn(*boxes, {15.6f, 9}, {-9, 15.6f}), fanned = drawn(*fan, {18, 0}, {0, 18});
    EXPECT_EQ(turned.indices.size(), 24u);
    EXPECT_NEAR(area(turned), covered * (15.6f * 15.6f + 81), 0.1f);
    EXPECT_EQ(fanned.indices.size(), 6u);
    EXPECT_NEAR(area(fanned), 40 * 40 / 2, 0.1f);
}

// Only what filtering leaves clear may go undrawn: rings, holes and ragged edges, turned, flipped, stretched and
// shrunk as far as the mesh allows and further, over a backdrop that any missing or doubled pixel would show.
TEST_F(SpriteMeshes, ASpriteDrawnByItsMeshShowsWhatItsRectangleShowed) {
    const Size screen(320, 320);
    Window window{{.size = {16, 16}, .offscreen = true}};
    Texture backdrop(Bitmap({2, 2}, Color::white));
    backdrop.EditPixels().SetPixel(0, 0, Color::red);
    backdrop.EditPixels().SetPixel(1, 1, Color::blue);

    struct Placing {
        float shrinkage, degrees; ///< Texture pixels on a pixel of the screen.
        bool flipped = false;
        Vec2 stretch{1};
        Vec2 shift{0}; ///< In the sprite's sizes: drawn large, only a part is seen.
    };
    const Placing placings[] = {{0.8f, 0, false, Vec2(1), {0.35f, 0.3f}},
                                {1.3f, 30},
                                {2, -12, true},
                                {2.2f, 0, false, {1.4f, 0.7f}},
                                {2.9f, 95},
                                {4.5f, 0},
                                {9, 20}};
    // The picture, and the triangles that the sprite was drawn as, on the screen.
    const auto draw = [&](const Sprite* sprite, const Placing& placing) {
        DrawList list(screen);
        list.AddQuad(&backdrop, Matrix(1), Rect::At({0, 0}, Vec2(screen)), {{0, 0}, {1, 1}}, Color::white);
        if (sprite) {
            Matrix view = glm::translate(Matrix(1), Vec3(160.5f, 159.25f, 0));
            view = glm::rotate(view, glm::radians(placing.degrees), Vec3(0, 0, 1));
            list.SetView(glm::scale(view, Vec3(sprite->pixelsPerUnit() / placing.shrinkage)));
            Matrix toWorld(1);
            toWorld[3] = Vec4(-sprite->bounds().size() * placing.shift, 0, 1);
            if (placing.flipped) toWorld[0] *= -1;
            const Rect rect = Rect::Around(Vec2(0), sprite->bounds().size() * placing.stretch);
            list.AddSprite(*sprite, toWorld, rect, Color(1, 1, 1, 0.8f));
        }
        std::vector<Vec2> corners;
        for (const DrawList::Command& command : list.commands().subspan(1))
            for (const int index : command.indices) corners.push_back(command.points[index].position);
        return std::pair(window.Capture(list), corners);
    };
    const auto within = [](const std::vector<Vec2>& corners, Vec2 point) {
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const auto side = [&](Vec2 a, Vec2 b) {
                return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
            };
            const float p = side(corners[i], corners[i + 1]), q = side(corners[i + 1], corners[i + 2]),
                        r = side(corners[i + 2], corners[i]);
            if ((p >= 0 && q >= 0 && r >= 0) || (p <= 0 && q <= 0 && r <= 0)) return true;
        }
        return false;
    };

    const Bitmap bare = draw(nullptr, {}).first;
    int meshes = 0;
    for (const char* name : {"shell/card", "common/trees", "shell/end_panel/panel", "minigames/paper_cutting/figures"})
        for (const Asset<Sprite>& sprite : Resources::Load<SpriteSheet>(name)->LoadSprites()) {
            if (sprite->mesh().indices.empty()) continue;
            ++meshes;
            const Sprite whole = Whole(*sprite);
            for (const Placing& placing : placings) {
                const Bitmap before = draw(&whole, placing).first;
                const auto [after, mesh] = draw(sprite.get(), placing);
                int outside = 0, worst = 0;
                for (int y = 0; y < screen.y; ++y)
                    for (int x = 0; x < screen.x; ++x) {
                        const Pixel a = before.row(y)[x], b = after.row(y)[x];
                        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                        const Pixel c = bare.row(y)[x];
                        const int shown = std::max({std::abs(a.r - c.r), std::abs(a.g - c.g), std::abs(a.b - c.b)});
                        outside += shown > Testing::roundingSteps && !within(mesh, Vec2(x, y) + 0.5f);
                    }
                // Rounding where the triangles meet may move a filtered colour a little, and no more; and whatever
                // the rectangle showed of the sprite, however faint, lies within the mesh.
                EXPECT_LE(worst, Testing::roundingSteps) << sprite->name() << " shrunk " << placing.shrinkage;
                EXPECT_EQ(outside, 0) << sprite->name() << " shrunk " << placing.shrinkage;
            }
        }
    EXPECT_GT(meshes, 10);
}

class SpriteSheets : public Testing::EngineTest {};

// A sheet keeps its sprites' entries as text: each reads back as baked, and a sprite let go is made again the same.
TEST_F(SpriteSheets, GiveEachSpriteAsBakedEveryTimeItIsLoaded) {
    const std::string name = "common/trees";
    const Data file = *Resources::ReadData(name + ".sheet.json");
    const auto sheet = Resources::Load<SpriteSheet>(name);
    ASSERT_FALSE(file["sprites"].members().empty());
    for (const auto& [id, entry] : file["sprites"].members())
        EXPECT_EQ(sheet->Find(id)->ToJson(), entry.ToJson()) << id;
    EXPECT_FALSE(sheet->Find("none"));

    auto first = Resources::Load<Sprite>(name + '/' + file["sprites"].members().front().first);
    const Rect region = first->region();
    const std::vector<Sprite::Polygon> outline = first->outline();
    const std::vector<int> mesh = first->mesh().indices;
    const std::weak_ptr<Sprite> held = first;
    first.reset();
    ASSERT_TRUE(held.expired());
    const auto again = Resources::Load<Sprite>(name + '/' + file["sprites"].members().front().first);
    EXPECT_EQ(again->region(), region);
    EXPECT_EQ(again->outline(), outline);
    EXPECT_EQ(again->mesh().indices, mesh);
}

}
