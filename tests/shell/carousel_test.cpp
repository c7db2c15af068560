/*
 * Builds a small scene with eight buttons in a row, 173 apart, and checks where the row comes to
 * rest. The position is read from Row's anchored x, so button i is centred at -173 * i. One test
 * covers the start from a stored level, a drag and calls by index in turn, each beginning where
 * the last one left the row.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "shell/menus/carousel.h"
#include "support/game/game_test.h"

namespace {

class CarouselTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        std::string scene = R"(
nodes:
  - name: Canvas
    Canvas: {}
    Image: {}
    ScrollView: {content: Row, vertical: false, movement: Unrestricted, inertia: false}
    DragTrigger: {onBegin: {call: StartDrag}, onEnd: {call: EndDrag}}
    ScrollRectSnap_CS: {panel: Row, bttn: Row/*, center: Centre}
    children:
      - {name: Centre, RectTransform: {}}
      - name: Row
        RectTransform: {}
        children:
)";
        for (int i = 0; i < 8; ++i)
            scene +=
                fmt::format("          - {{name: B{}, position: [{}, 0], Image: {{}}, Button: {{transition: None}}}}\n",
                            i, i * 173);
        AddContent("Carousel.scene.yaml", scene);
    }

    static float RowX() { return NodeAt("Row")->Get<Engine::RectTransform>()->anchoredPosition().x; }
    static float AlphaOf(const char* button) { return NodeAt(button)->Get<Engine::Image>()->color.a; }
};

TEST_F(CarouselTest, StartsAtTheStoredButtonAndSnapsToTheNearest) {
    // With eight buttons the stored 10 comes out at B2 (10 mod 8), hence -2 * 173 = -346.
    Engine::Preferences::SetInt("currentLevel", 10);
    Do("goto Carousel; wait 1");
    EXPECT_FLOAT_EQ(RowX(), -346);
    EXPECT_NEAR(AlphaOf("B2"), 1, 0.01f);
    EXPECT_NEAR(AlphaOf("B7"), 0.2f, 0.01f);

    // The finger goes 270 pixels left, which takes the row from -346 to about -616. That is 76
    // from B4's place at -692 and 97 from B3's at -519, so it settles on B4.
    Do("drag 800 360 530 360 1; wait 2");
    EXPECT_FLOAT_EQ(RowX(), -4 * 173);
    EXPECT_EQ(Count("MESSAGE SEND: B4"), 1);

    EXPECT_FALSE(ScrollRectSnap_CS::Instance->GoToButtonMenu(Zelk::Scenes::MiniGame2));
    EXPECT_FALSE(ScrollRectSnap_CS::Instance->GoToButtonMenu(Zelk::Scenes::Levels));
    EXPECT_TRUE(ScrollRectSnap_CS::Instance->GoToButtonMenu(1));
    Wait(2);
    EXPECT_FLOAT_EQ(RowX(), -173);
}

}
