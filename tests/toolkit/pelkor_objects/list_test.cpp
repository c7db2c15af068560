/*
 * Checks a scroll list in its vertical and horizontal kinds: where the buttons land, how large the
 * content grows and where the scroll stays. One loader builds either kind and fills it with three
 * stickers, so the tests start from ids 0, 1 and 2 and then hide, remove or add entries.
 */
#include "support/toolkit_test.h"
#include "toolkit/pelkor_objects/list_controller.h"

namespace {

using namespace Pelkor;
using testing::ElementsAre, testing::SizeIs;

class StickerLists : public Testing::ToolkitTest {
protected:
    // The type is spliced in as a component key, so it must name a kind of ButtonStrip for the
    // lookup below to find it. Element stays inactive and is not counted among the buttons.
    void Load(const std::string& type) {
        LoadScene(R"(
          using: [Pelkor]
          nodes:
            - name: List
              RectTransform: {sizeDelta: [100, 100]}
              ScrollView: {content: Content}
              )" + type +
                  R"(: {scroll: ., element: Element}
              children:
                - {name: Content, RectTransform: {anchor: [0, 1], pivot: [0, 1], sizeDelta: [100, 100]}}
                - name: Element
                  active: false
                  RectTransform: {sizeDelta: [80, 100]}
                  Image: {}
                  Button: {}
                  StickerBttnBase: {mainButton: .})");
        list = Get<ButtonStrip>("List");
        for (int id = 0; id < 3; ++id) list->AddToList(MiniGame1::ShortInfoSticker(id), true);
    }

    std::vector<Vec2> places() const {
        std::vector<Vec2> found;
        for (const auto& button : list->buttons) found.push_back(button->anchoredPosition());
        return found;
    }
    Vec2 contentSize() const { return list->scroll->content->size(); }

    Ref<ButtonStrip> list;
};

TEST_F(StickerLists, AVerticalListStepsDownAndShrinksWhileAButtonHides) {
    Load("ListController");
    // Element is 100 high and a step is 110, with the first button half a step down: -55, -165,
    // -275. Three steps give 330.
    EXPECT_THAT(places(), ElementsAre(Vec2(0, -55), Vec2(0, -165), Vec2(0, -275)));
    EXPECT_EQ(contentSize(), Vec2(100, 330));

    const auto button = list->buttons[2]->node().Get<BttnController>();
    button->mainButton->Click();
    EXPECT_THAT(log.infos, ElementsAre("List (Pelkor.ListController) Выбран элемент списка -> 'Sticker_3'. "
                                       "Идентификатор объекта: 2"));
    // Hiding twice must take off a single step, 330 - 110 = 220, or one showing would not restore
    // 330.
    button->CheckEnable(false);
    button->CheckEnable(false);
    EXPECT_EQ(contentSize().y, 220);
    button->CheckEnable(true);
    EXPECT_EQ(contentSize().y, 330);
}

TEST_F(StickerLists, AHorizontalListClosesTheGapAndKeepsItsScroll) {
    Load("HListController");
    // No button has id 7, so the list warns and keeps its three.
    list->UpdateList(7);
    EXPECT_THAT(log.warnings, SizeIs(1));
    EXPECT_THAT(list->buttons, SizeIs(3));

    list->scroll->SetHorizontalNormalizedPosition(0.5f);
    list->UpdateList(1);
    EXPECT_THAT(places(), ElementsAre(Vec2(40, 0), Vec2(120, 0)));
    EXPECT_EQ(contentSize(), Vec2(160, 100));

    // With false the normalized position survives the wider content; with true it goes back to 0.
    list->AddToList(MiniGame1::ShortInfoSticker(5), false);
    EXPECT_NEAR(list->scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
    list->AddToList(MiniGame1::ShortInfoSticker(6), true);
    EXPECT_NEAR(list->scroll->horizontalNormalizedPosition(), 0, 1e-3f);
}

}
