/*
 * Plays the sandwich scene: a sandwich is picked from a chooser, then toppings are dragged from a
 * tray onto silhouettes of the same kind and turn, one group after another. Choose() opens a
 * sandwich and waits for the tray; Offered(), Waiting() and PlaceOf() pair toppings with open
 * silhouettes, and FillGroup() lays a whole group. The played tests cover missed drops, the stored
 * result, the replay and the Back button. The last two compare the boards with the trays and try
 * the topping list and its database.
 */
#include "engine/platform/preferences.h"
#include "minigames/group_b/butter_board/board.h"
#include "minigames/group_b/butter_board/ingredient_list.h"
#include "minigames/group_b/butter_board/mini_game9_controller.h"
#include "minigames/group_b/butter_board/tray.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/game_test.h"

using Engine::Preferences;
using Pelkor::MiniGame9::IngredientController;
using Pelkor::MiniGame9::MiniGame9Controller;
using Pelkor::MiniGame9::ShadowController;
using Pelkor::MiniGame9::TIngredients;
using Pelkor::MiniGame9::TrayController;

namespace {

using Piece = std::pair<TIngredients, int>;

/// The kinds and whole turns of a group's silhouettes or toppings, in order.
template <class Part>
std::vector<Piece> PiecesOf(const Ref<Node>& group) {
    std::vector<Piece> found;
    // Children without the wanted part, such as plain decoration, are skipped. Angles are rounded
    // before the remainder is taken, so 359.7 becomes 360 and then 0.
    for (const Ref<Node>& child : group->children())
        if (const auto part = child->Get<Part>())
            found.emplace_back(part->ingredient, static_cast<int>(std::lround(child->localAngle())) % 360);
    // Sorting takes the order of the children out of the result, so a board and a tray can be
    // compared with ==, repeated pieces included.
    std::ranges::sort(found);
    return found;
}

bool SameTurn(float a, float b) {
    // remainder brings the difference into the range from -180 to 180: 350 and -10 come out 0
    // apart, 359 and 1 come out 2 apart.
    return std::abs(std::remainder(a - b, 360.f)) < 0.01f;
}

class ButterBoard : public Testing::GameTest {
protected:
    /// The chooser's button, once it has come to rest.
    Ref<Node> ButtonFor(int butter) {
        const Ref<Node> button = NodeAt(fmt::format("Chooser/Centre/Buttons/Button {}", butter));
        // A button without a tween might not have begun to move in, so it must be on the screen
        // too.
        WaitUntil([&] { return Tween::AllOf(*button).empty() && Drive::Spot(button).isOnScreen(); });
        Wait(0.5f);
        return button;
    }

    /// Starts the scene and picks a sandwich from the chooser.
    void Choose(int butter) {
        Start("MiniGame9");
        Tap(ButtonFor(butter));
        TrayIsDown();
    }

    void TrayIsDown() {
        // The tray could pass through the right height while still moving, so its tweens must be
        // over as well. Right after the start there may be no tray yet, hence the check for null.
        WaitUntil([] {
            const auto tray = The<TrayController>();
            return tray && tray->node().position().y == 0 && Tween::AllOf(tray->node()).empty();
        });
    }

    static std::vector<Ref<ShadowController>> Waiting() {
        auto shadows = All<ShadowController>();
        // Besides the filled silhouettes, those below full size are left out, as they don't count
        // as open yet.
        std::erase_if(shadows,
                      [](const auto& shadow) { return shadow->isCompleted || shadow->node().localScale().x < 1; });
        return shadows;
    }

    static std::vector<Ref<IngredientController>> Offered() {
        auto toppings = All<IngredientController>();
        std::erase_if(toppings, [](const auto& topping) { return topping->complete; });
        return toppings;
    }

    static Ref<ShadowController> PlaceOf(const IngredientController& topping, bool sameTurn = true) {
        // With sameTurn false this finds a silhouette of the right kind at a wrong turn, which the
        // test of missed drops needs. Several may fit; the first one is returned, or null when
        // none does.
        for (const auto& shadow : Waiting())
            if (shadow->ingredient == topping.ingredient &&
                SameTurn(shadow->node().angle(), topping.node().angle()) == sameTurn)
                return shadow;
        return nullptr;
    }

    /// Lays every topping of the group on the tray where it belongs; returns at once after the last.
    void FillGroup() {
        // The toppings are listed once, but the place is looked up anew for each. Filled
        // silhouettes drop out of Waiting(), so two equal toppings get two different places.
        const auto toppings = Offered();
        for (const auto& topping : toppings) {
            const auto place = PlaceOf(*topping);
            ASSERT_TRUE(place) << Engine::EnumName(topping->ingredient);
            Drag(topping, place);
            ASSERT_TRUE(place->isCompleted);
            // No wait follows the last topping, so a caller can time what happens from the last
            // fill.
            if (topping != toppings.back()) Wait(0.6f);
        }
    }
};

TEST_F(ButterBoard, ATurnedOrMissedDropGlidesBackAndTheRightOneFills) {
    Choose(5); // The flower: four strawberries, each at a turn of its own.
    const auto strawberries = Offered();
    ASSERT_EQ(strawberries.size(), 4u);
    const auto& topping = strawberries.front();
    ASSERT_EQ(topping->ingredient, TIngredients::Strawberry);
    const Vec3 home = topping->node().position();

    // The first drop lands on a strawberry at another turn, the second on a spot away from the
    // silhouettes.
    for (const bool elsewhere : {false, true}) {
        const Drive::Spot target = elsewhere ? Drive::Spot(Vec2(1.2f, -3.5f)) : Drive::Spot(PlaceOf(*topping, false));
        Drag(topping, target);
        // Finding the topping more than one unit from home shows that the drag did move it;
        // otherwise the return could be timed on one that never left.
        EXPECT_GT(glm::distance(topping->node().position(), home), 1.f);
        const float back = WaitUntil([&] { return glm::distance(topping->node().position(), home) < 0.001f; });
        EXPECT_NEAR(back, 0.5f, 0.06f) << elsewhere;
        EXPECT_EQ(Waiting().size(), 4u);
        EXPECT_EQ(topping->node().localScale().x, 1) << "it is its own size again";
    }
    EXPECT_EQ(Count("sound FX strawberry"), 0);

    const auto place = PlaceOf(*topping);
    Drag(topping, place);
    Wait(0.6f);
    EXPECT_TRUE(place->isCompleted);
    EXPECT_EQ(topping->node().localScale().x, 0);
    EXPECT_EQ(Waiting().size(), 3u);
    // Any one of these four sounds may answer the strawberry, so their sum is checked: one right
    // drop, one sound.
    EXPECT_EQ(Count("sound FX ham") + Count("sound FX cucumber") + Count("sound FX lettuce") + Count("sound FX onion"),
              1);
}

TEST_F(ButterBoard, TheSameTurnIsJudgedWithinHalfADegreeAndOnlyForItsKind) {
    Choose(0);
    const auto eye = Waiting().front();
    ASSERT_EQ(eye->ingredient, TIngredients::Egg);
    const float turn = eye->node().angle();
    struct Case {
        TIngredients kind;
        float rotation;
        bool fills;
    };
    // The case that fills has to come last, as a filled silhouette refuses whatever follows. Its
    // 360.3 degrees too many are 0.3 once the whole turn is taken off, which is within the half
    // degree; 1 and 5 degrees are not.
    for (const Case& drop : {Case{TIngredients::Olive, turn, false}, Case{TIngredients::Egg, turn + 5, false},
                             Case{TIngredients::Egg, turn - 1, false}, Case{TIngredients::Egg, turn + 360.3f, true}})
        EXPECT_EQ(eye->Complete(drop.kind, drop.rotation), drop.fills) << drop.rotation;
    EXPECT_FALSE(eye->Complete(TIngredients::Egg, turn)) << "a filled silhouette takes nothing more";
}

TEST_F(ButterBoard, SandwichThreeIsRememberedAndThePanelFollowsThreeSecondsAfterTheLastFill) {
    Choose(3);
    const auto board = NodeAt("Boards/Butter 3")->Get<Pelkor::MiniGame9::ButterBoardController>();
    for (std::size_t group = 0; group < board->ingredients.size(); ++group) {
        // Choose() has already waited for the first group's tray; each later group has to wait for
        // the tray to come down again.
        if (group > 0) TrayIsDown();
        FillGroup();
    }
    // The tray goes up, the plate glides to the middle, and the panel waits 2 s more.
    const auto panel = The<UIPanel>();
    // The time runs from the last drop, because FillGroup() returns at once: about 1 s for tray
    // and plate, and the 2 s of waiting, make 3.
    EXPECT_NEAR(WaitUntil([&] { return panel->isShown(); }), 3.f, 0.05f);
    EXPECT_EQ(NodeAt("Boards")->position().x, 0);
    EXPECT_EQ(Preferences::GetInt("Butter3"), 1);
    // Only the finished sandwich is stored; another one still reads 0.
    EXPECT_EQ(Preferences::GetInt("Butter2"), 0);

    // A replay opens the same sandwich, with no choice to make.
    Wait(2);
    Tap(NodeAt("Replay"));
    // _butterSelected is a static member, so the choice can outlast the scene it was made in, and
    // the replay skips the chooser.
    WaitUntil([] {
        return MiniGame9Controller::_butterSelected && Engine::World::FindNode("Butter 3") &&
               NodeAt("Boards/Butter 3")->isActive();
    });
    EXPECT_FALSE(Engine::World::FindNode("Chooser"));
    Do("play");
    EXPECT_EQ(Count("won MiniGame9"), 1);
}

TEST_F(ButterBoard, TheBackButtonAsksForASandwichAgainAndThenLeaves) {
    Choose(7);
    Tap(NodeAt("Back"));
    WaitUntil([] { return Engine::World::FindNode("Chooser") != nullptr; });
    // The first Back clears the choice and stays in MiniGame9. The second, pressed with nothing
    // chosen, leads out to Levels.
    EXPECT_FALSE(MiniGame9Controller::_butterSelected);
    EXPECT_EQ(sceneName(), "MiniGame9");
    Wait(1);
    Tap(NodeAt("Back"));
    WaitForScene("Levels");
}

TEST_F(ButterBoard, EveryTrayOffersExactlyWhatItsBoardAsksForGroupByGroup) {
    Start("MiniGame9");
    std::set<TIngredients> kinds;
    for (int butter = 0; butter < 10; ++butter) {
        // No sandwich is chosen here: the board and the tray of all ten are read straight from the
        // loaded scene.
        const Ref<Node> board = NodeAt("Boards")->Find(fmt::format("Butter {}", butter));
        const Ref<Node> tray = NodeAt("Tray")->Find(fmt::format("Butter {}", butter));
        ASSERT_TRUE(board && tray) << butter;
        ASSERT_EQ(board->childCount() - 1, tray->childCount()) << butter; // the board has its bread too
        for (int group = 0; group < tray->childCount(); ++group) {
            const auto asked = PiecesOf<ShadowController>(board->Find(fmt::format("Group {}", group)));
            const auto offered = PiecesOf<IngredientController>(tray->Find(fmt::format("Group {}", group)));
            EXPECT_EQ(asked, offered) << "butter " << butter << " group " << group;
            // Two empty groups would be equal as well, so a group whose pieces were not found must
            // not pass for a match.
            EXPECT_FALSE(asked.empty());
            for (const auto& [kind, turn] : asked) kinds.insert(kind);
        }
    }
    EXPECT_EQ(kinds.size(), 24u);
}

TEST_F(ButterBoard, TheToppingListShowsEachPictureFromTheDatabaseAndNamesWhatIsPressed) {
    Start();
    // The list is tried in a small scene of its own. Element is inactive and serves as the pattern
    // for the buttons, one for each topping added.
    AddContent("Toppings.scene.yaml", R"(
using: [Pelkor.MiniGame9]
nodes:
  - template: shell/menu_camera
  - name: Canvas
    Canvas: {renderMode: Camera}
    children:
      - name: List
        RectTransform: {sizeDelta: [200, 400]}
        ScrollView: {content: Content}
        ListController: {scroll: ., element: Element}
        children:
          - {name: Content, RectTransform: {anchor: [0, 1], pivot: [0, 1], sizeDelta: [200, 400]}}
          - {name: Element, active: false, RectTransform: {sizeDelta: [180, 180]}, Image: {}, Button: {}, StickerBttnController: {mainButton: .}}
)");
    Do("goto Toppings");
    const auto list = Pelkor::MiniGame9::ListController::Instance;
    ASSERT_TRUE(list);
    for (const int id : {3, 11}) list->AddToList(Pelkor::MiniGame9::ShortInfoIngredient(id), true);
    ASSERT_EQ(list->buttons.size(), 2u);
    const auto first = list->buttons[0]->node().Get<Pelkor::MiniGame9::StickerBttnController>();
    EXPECT_EQ(first->ico->sprite->name(), "Cucumber");
    EXPECT_EQ(list->buttons[1]->node().Get<Engine::Image>()->sprite->name(), "Egg");

    first->mainButton->Click();
    // The message is matched letter for letter. The number in the name is one higher than the
    // identifier, so 3 goes with Ingredient_4.
    EXPECT_EQ(Count("Выбран элемент списка -> 'Ingredient_4'. Идентификатор объекта: 3"), 1);
    const auto database = Pelkor::MiniGame9::SandwichDatabase::GetDatabase();
    ASSERT_EQ(database->sandwiches.size(), 10u);
    EXPECT_EQ(database->GetSandwich(3)->GetInfoIngredient(20)->count, 2) << "the cat has two cheese ears";
}

}
