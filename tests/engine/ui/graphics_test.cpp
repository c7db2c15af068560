/*
 * Draws small interfaces into a bitmap and checks the pixels, mostly through InkOf, which finds
 * the box a colour covers. The screen is 400 by 200 and black, y goes up, and an image without a
 * size is a square of 100 in the middle, from (150, 50) to (250, 150). Other tests ask the canvas
 * what lies under a point, or a text block about its lines.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "ui_test.h"

using namespace Engine;
using Testing::IsNear;

namespace {

class UiPictures : public Testing::UiTest {
protected:
    /// The box round the pixels that are mostly of one colour.
    Rect InkOf(Color color) {
        const Bitmap picture = Picture();
        // Starts inside out, with its minimum at the far corner and its maximum at 0, so the first
        // matching pixel sets both. If no pixel matches, the box stays like that and equals no
        // real one.
        Rect ink{Vec2(picture.size()), Vec2(0)};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const Color off = picture.GetPixel(x, y) - color; glm::length(Vec3(off.r, off.g, off.b)) < 0.3f)
                    ink = ink.Union(Rect::At(Vec2(x, y), Vec2(1)));
        return ink;
    }
};

TEST_F(UiPictures, FillsShowTheirShare) {
    Show("\n- {name: Dial, Image: {}}");
    using Fill = Image::Fill;
    // Round fills start at the top, so a clockwise quarter is the upper right one. Straight fills
    // start at the side they leave: 0.3 of 100 rightwards ends at 180, and 0.1 downwards covers
    // 140 to 150.
    const std::tuple<Fill, float, Rect> cases[] = {{Fill::Clockwise, 0.25f, {{200, 100}, {250, 150}}},
                                                   {Fill::Anticlockwise, 0.5f, {{150, 50}, {200, 150}}},
                                                   {Fill::Rightwards, 0.3f, {{150, 50}, {180, 150}}},
                                                   {Fill::Downwards, 0.1f, {{150, 140}, {250, 150}}},
                                                   {Fill::Clockwise, 0.875f, {{150, 50}, {250, 150}}}};
    for (const auto& [fill, amount, expected] : cases) {
        Get<Image>("Dial")->fill = fill;
        Get<Image>("Dial")->fillAmount = amount;
        EXPECT_EQ(InkOf(Color::white), expected) << EnumName(fill);
    }
    // The dial still has its last case, seven eighths clockwise. The box alone cannot tell that
    // from a full dial, so one point is tested in the open eighth left of the top and one just
    // before it.
    EXPECT_EQ(Picture().GetPixel(190, 140), Color::black);
    EXPECT_EQ(Picture().GetPixel(160, 110), Color::white);
}

TEST_F(UiPictures, AMaskCutsPicturesAndTouchesToItsBoxOrItsSprite) {
    Show(R"(
- name: Window
  Image: {color: "#00f"}
  Mask: {showGraphic: false}
  children: [{name: View, RectTransform: {sizeDelta: 300}, Image: {color: "#f00"}}])");
    EXPECT_EQ(InkOf(Color::red), (Rect{{150, 50}, {250, 150}}));
    // Touches follow the mask as well: both points lie on the view, but only the first is inside
    // the window.
    EXPECT_EQ(Canvas::Pick({240, 100}), Get<Graphic>("View"));
    EXPECT_FALSE(Canvas::Pick({260, 100}));

    // The mask now follows the sprite's shape. A point 40 above the middle is within the disc; the
    // corner point is about 64 away, beyond its radius of 50.
    Get<Image>("Window")->sprite = Resources::Load<Sprite>("common/ui/Disc");
    EXPECT_EQ(Picture().GetPixel(200, 140), Color::red);
    EXPECT_EQ(Picture().GetPixel(245, 145), Color::black);
}

TEST_F(UiPictures, GroupsMultiplyTheirAlphaThroughInnerCanvases) {
    Show(R"(
- name: Outer
  CanvasGroup: {alpha: 0.5}
  children: [{name: Inner, Canvas: {sortingOrder: 1}, CanvasGroup: {alpha: 0.5}, Image: {}}])");
    // White over black at 0.5 * 0.5 gives 0.25. The inner canvas does not break the chain of
    // groups.
    EXPECT_NEAR(Picture().GetPixel(200, 100).r, 0.25f, 0.01f);
}

TEST_F(UiPictures, AnImageWithoutASizeTakesItsSprites) {
    Show("\n- {name: Back, Image: {sprite: common/ui/Back}, RectTransform: {anchor: [0, 1]}}");
    EXPECT_THAT(RectOf("Back").size(), IsNear(Vec2(176)));
}

TEST_F(UiPictures, TextLiesInEachOfTheNinePlaces) {
    Show("\n- {name: Text, RectTransform: {stretch: true}, Text: {text: ЖH, fontSize: 30}}");
    for (Align align : EnumValues<Align>()) {
        Get<Text>("Text")->alignment = align;
        const Vec2 size = Get<Text>("Text")->block().size(), share = FromUpperLeft(align);
        // The middle of the text is half its size plus its share of the room left over. The share
        // counts from the top and the screen from the bottom, hence 1 - share.y.
        const Vec2 expected = size / 2.f + (Vec2(400, 200) - size) * Vec2(share.x, 1 - share.y);
        EXPECT_THAT(InkOf(Color::white).center(), IsNear(expected, 2.5f)) << EnumName(align);
    }
}

TEST_F(UiPictures, AnOutlineSurroundsLettersAndMarkupColoursThem) {
    Show(R"(
- name: Text
  RectTransform: {stretch: true}
  Text: {text: "<color=red><b>j</b></color>", fontSize: 100, outlineWidth: 6, outlineColor: "#00f"})");
    const Rect letter = InkOf(Color::red), rim = InkOf(Color::blue);
    EXPECT_THAT(letter.min - rim.min, IsNear(Vec2(6), 1.5f));
    EXPECT_THAT(rim.max - letter.max, IsNear(Vec2(6), 1.5f));

    DrawList list;
    BuildFrame(list);
    // The letter and its outline go out together, so the outline costs no second draw call.
    EXPECT_EQ(list.drawCalls(), 1);
}

// The glyph atlas is only as tall as what it holds; as it grows, the letters drawn before must look as they did.
TEST_F(UiPictures, LettersLookTheSameAfterTheGlyphAtlasHasGrown) {
    Show("\n- {name: Text, RectTransform: {stretch: true}, Text: {text: Жg, fontSize: 30}}");
    const Bitmap before = Picture();
    // The atlas is not asked directly: the tallest texture alive stands for it.
    const auto pageHeight = [] {
        int tallest = 0;
        for (const Texture* texture : Texture::All()) tallest = std::max(tallest, texture->height());
        return tallest;
    };
    const int height = pageHeight();
    EXPECT_LE(height, 128);
    // Another letter at ever larger sizes fills the atlas. Each size has to be drawn, since it is
    // drawing that puts its glyphs there.
    Get<Text>("Text")->text = "Щ";
    for (const int size : {90, 120, 160, 200}) {
        Get<Text>("Text")->fontSize = float(size);
        Picture();
    }
    EXPECT_GT(pageHeight(), height);
    Get<Text>("Text")->text = "Жg";
    Get<Text>("Text")->fontSize = 30;
    EXPECT_TRUE(Testing::SamePicture(Picture(), before));
}

TEST_F(UiPictures, TextBreaksBetweenWordsAndShrinksToFit) {
    Show("\n- {name: Text, RectTransform: {sizeDelta: [120, 60]}, Text: {text: Выбери другую игру, fontSize: 30}}");
    Text& text = *Get<Text>("Text");
    EXPECT_EQ(text.block().lineCount(), 3);

    // Shrinking stops as soon as the text fits, in two lines with whole words. One size larger
    // must overflow the height of 60, which shows that the fitted size was not too small.
    text.bestFit = true;
    EXPECT_EQ(text.block().lineCount(), 2);
    EXPECT_FALSE(text.block().breaksWords());
    const float fitted = text.block().fontSize();
    text.bestFit = false;
    text.fontSize = fitted + 1;
    EXPECT_GT(text.block().size().y, 60);
}

TEST(Markup, WhatIsNoTagIsShownAndBrokenBytesAreSurvived) {
    // The count is of letters, not bytes: a tag that is understood adds none, while a closing tag
    // without an opening one, or an unknown colour, is shown sign by sign. A cut-off or stray byte
    // counts as one letter.
    const std::pair<const char*, std::size_t> cases[] = {
        {"<b>я</b>", 1}, {"a<b", 3}, {"</b>", 4}, {"<color=x>", 9}, {"<color=#f00>a", 1}, {"\xD1", 1}, {"\x80z", 2}};
    for (const auto& [text, count] : cases) EXPECT_EQ(ReadLetters(text, true, false).size(), count) << text;
    EXPECT_EQ(ReadLetters("<b>", false, false).size(), 3u);
}

}
