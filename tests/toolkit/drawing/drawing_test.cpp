/*
 * Painting with brushes and tracing a picture are checked on tiny sprites, where each texel is a
 * known share of the whole. Both controllers take a sprite, turn world positions into texels,
 * write to a separate result sprite and keep a running percentage that ends the work at a set
 * limit. The tests read the result's texels back and compare the percentages with counted areas.
 */
#include "support/toolkit_test.h"
#include "toolkit/drawing/brush.h"
#include "toolkit/drawing/tracing.h"

namespace {

using namespace Orbek;
using Engine::Bitmap, Engine::Sprite;

class Drawing : public Testing::ToolkitTest {
protected:
    /// A square of one colour with its pivot at the lower left, 100 texels a unit.
    static Asset<Sprite> Square(int side, Color color) {
        return std::make_shared<Sprite>(std::make_shared<Engine::Texture>(Bitmap({side, side}, color)), Vec2(0));
    }

    // Reads from the result object by name, so it works only after a controller has created one.
    static Color Painted(const std::string& result, int x, int y) {
        return Get<Engine::SpriteRenderer>(result)->sprite->texture()->pixels().GetPixel(x, y);
    }

    // The sheet has 100 x 100 texels and a brush 10 x 10, so a whole stamp is worth 1 percent. The
    // brush list and the sheet's sprite are filled in before SetBrush and SetSheet hand them over.
    Ref<BrushController> Painter(std::vector<Color> colors, int percentToSuccess) {
        LoadScene("nodes: [{name: Sheet, SpriteRenderer: {}, Orbek.BrushController: {hideSheet: true}}]");
        Get<Engine::SpriteRenderer>("Sheet")->sprite = Square(100, Color::white);
        const auto brush = std::make_shared<Brush>();
        for (const Color color : colors) brush->brushes.push_back(Square(10, color));

        const auto painter = Get<BrushController>("Sheet");
        painter->percentToSuccess = percentToSuccess;
        painter->SetBrush(brush);
        painter->SetSheet(Get<Engine::SpriteRenderer>("Sheet"));
        return painter;
    }
};

TEST_F(Drawing, BrushesTakeTurnsUntilEnoughIsPainted) {
    const auto painter = Painter({Color::red, Color::green, Color::blue}, 4);
    // Three brushes take turns, so the fourth stamp is red again. It also brings the total to 4
    // percent, and the fifth stamp therefore leaves its place clear.
    const std::pair<int, Color> stamps[] = {
        {10, Color::red}, {30, Color::green}, {50, Color::blue}, {70, Color::red}, {90, Color::clear}};
    for (const auto& [x, color] : stamps) {
        painter->DrawPosition(Vec2(x, 50) / 100.f);
        EXPECT_EQ(Painted(" result", x, 50), color) << x;
    }
    EXPECT_TRUE(painter->IsComplete());
    EXPECT_EQ(painter->brush->Brushes().size(), 3u);
    EXPECT_EQ(painter->brush->Intensity(), 0);
    EXPECT_EQ(painter->PercentToSuccess(), 4.f);
}

TEST_F(Drawing, AStampIsShiftedInFromTheLeftAndCutOffAtTheRight) {
    const auto painter = Painter({Color::red}, 100);
    // The centre is texel 2 and half a brush is 5, which would put the left edge at -3. The stamp
    // starts at texel 3 instead and keeps its full width, up to 12.
    painter->DrawPosition({0.02f, 0.5f});
    EXPECT_EQ(Painted(" result", 2, 50), Color::clear);
    EXPECT_EQ(Painted(" result", 3, 50), Color::red);
    EXPECT_EQ(Painted(" result", 12, 50), Color::red);

    painter->DrawPosition({0.5f, 0.02f}); // As far from the origin as before.
    // The total is unchanged, so a position at the same distance from the origin as the last one
    // is not stamped.
    EXPECT_FLOAT_EQ(painter->TotalDrawPercent(), 1);
    painter->DrawPosition({1, 0.5f});
    // Centred on the right edge, only 5 of the 10 columns fit: 5 x 10 texels add half a percent.
    EXPECT_FLOAT_EQ(painter->TotalDrawPercent(), 1.5f);

    EXPECT_THROW(Painter({}, 100)->DrawPosition({0.5f, 0.5f}), std::logic_error);
}

TEST_F(Drawing, TracingCountsEachTexelOnceAndStartsOverWithTheNextPicture) {
    LoadScene(R"(nodes:
      - name: Picture
        SpriteRenderer: {}
        Orbek.DrawController: {spriteRenderer: ., drawRadius: 2, percentToSuccess: 14, inactiveAfterDraw: true})");
    const auto tracer = Get<DrawController>("Picture");
    std::vector<int> percents;
    // Rounding gives whole numbers that can be compared exactly; with 100 texels in the picture,
    // each is worth one percent.
    tracer->Draw.Add(Engine::unowned, [&](float percent) { percents.push_back(Engine::RoundToInt(percent)); });
    tracer->InitiateDrawData(Square(10, Color::red));
    tracer->SetActive(true);
    NodeAt("Picture")->SetLocalScale(Vec3(2, 3, 1));
    // Scale is read when the data is set up, so it is repeated after each change: 100 texels a
    // unit become 200 and 300 at scale 2 and 3.
    tracer->InitiateDrawData();
    EXPECT_FLOAT_EQ(tracer->drawSpriteData()->PixelUnitX(), 200);
    EXPECT_FLOAT_EQ(tracer->drawSpriteData()->PixelUnitY(), 300);
    EXPECT_EQ(tracer->SourceSpriteRenderer(), Get<Engine::SpriteRenderer>("Picture"));
    EXPECT_EQ(tracer->drawSpriteData()->Texture(), tracer->SourceSpriteRenderer()->sprite->texture());
    EXPECT_EQ(tracer->SourceAlpha(), 0);
    EXPECT_EQ(tracer->PercentToSuccess(), 14.f);
    NodeAt("Picture")->SetLocalScale(Vec3(1));
    tracer->InitiateDrawData();

    // The middle twice, beside the picture, its far corner, and its near one.
    for (const Vec2& point : {Vec2(0), Vec2(0), Vec2(1), Vec2(0.05f), Vec2(-0.05f)}) tracer->DrawPosition(point);
    // Five points give four signals, as the one beside the picture is ignored. The repeated middle
    // adds nothing, the far corner adds 1 and the near one 4. At 16 the limit of 14 is passed and
    // the tracer switches off.
    EXPECT_THAT(percents, testing::ElementsAre(11, 11, 12, 16));
    EXPECT_EQ(Painted("PaintResult", 5, 5), Color::red);
    EXPECT_FALSE(tracer->IsActive());

    tracer->InitiateDrawData(Square(10, Color::blue));
    tracer->SetActive(true);
    tracer->DrawPosition(Vec2(0));
    EXPECT_EQ(percents.back(), 11);
    EXPECT_TRUE(tracer->IsActive());
    // The result object is reused for the next picture, not added again.
    EXPECT_EQ(NodeAt("Picture")->childCount(), 1);
}

}
