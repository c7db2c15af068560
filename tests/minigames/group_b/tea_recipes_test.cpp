/*
 * Plays the tea game through taps and waits, and checks it by live objects and by counting lines
 * in the transcript. The round helpers build on each other: a hidden slot gives the name of the
 * asked ingredient, OnCard finds that name among the card's ingredients, and Answer taps it and
 * waits until no slot is hidden. Tests that look at a round midway call Asked first, because
 * OnCard reads the hidden slot. The transcript runs on through a whole test, so its counts add up
 * over rounds and restarts.
 */
#include "audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "minigames/group_b/tea_recipes/example_cup.h"
#include "minigames/group_b/tea_recipes/mini_game12_controller.h"
#include "minigames/group_b/tea_recipes/recipe_card.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/game_test.h"
#include "toolkit/timers_hints/analog_timer.h"

#include <set>
#include <span>

using Pelkor::MiniGame12::ExampleIngredientController;
using Pelkor::MiniGame12::IngredientController;
using Pelkor::MiniGame12::MiniGame12Controller;
using Pelkor::MiniGame12::RecipeName;

namespace {

class TeaRecipes : public Testing::GameTest {
protected:
    /// Waits for the cloud to ask, and answers the slot that hides an ingredient.
    Ref<ExampleIngredientController> Asked() {
        WaitUntil([] { return !HiddenSlots().empty(); });
        return HiddenSlots().front();
    }

    static std::vector<Ref<ExampleIngredientController>> HiddenSlots() {
        auto slots = All<ExampleIngredientController>();
        std::erase_if(slots, [](const auto& slot) { return !slot->isHidden(); });
        return slots;
    }

    // Needs a hidden slot, since front() on an empty list is undefined. With missing true it
    // returns the ingredient whose name was asked for, with false the first whose name differs,
    // and null if there is none.
    static Ref<IngredientController> OnCard(bool missing) {
        const auto asked = HiddenSlots().front()->name();
        for (const auto& ingredient : All<IngredientController>())
            if ((ingredient->name() == asked) == missing) return ingredient;
        return nullptr;
    }

    /// Taps the missing ingredient once the tray is up, and waits for the cloud to go.
    void Answer() {
        Asked();
        Wait(0.8f);
        Tap(OnCard(true));
        WaitUntil([] { return HiddenSlots().empty(); });
    }

    // Compares the end of each line, so "VOICE pim-1" is not also counted for a line that ends in
    // "VOICE pim-18".
    int LinesEndingWith(std::string_view ending) const {
        std::istringstream lines(transcript());
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += line.ends_with(ending);
        return count;
    }

    static Ref<MiniGame12Controller> game() { return The<MiniGame12Controller>(); }
};

TEST_F(TeaRecipes, TenDifferentRecipesAndThenThePanelOnceEvenAfterTheTimeOut) {
    Start("MiniGame12");
    // A set drops repeats, so ten entries after ten rounds mean that no recipe came twice.
    std::set<RecipeName> served;
    for (int round = 0; round < 10; ++round) {
        Asked();
        // Read between the question and the answer, while the round that asked is still the
        // current one.
        served.insert(MiniGame12Controller::currentRecipe->recipeName);
        Answer();
    }
    WaitUntil([] { return The<UIPanel>()->isShown(); });
    EXPECT_EQ(served.size(), 10u);
    EXPECT_EQ(Count("### True"), 10);
    EXPECT_EQ(Count("### False"), 1);

    // The dial runs out later, and must leave the open panel be.
    const Ref<Node> light = NodeAt("Light");
    Wait(60);
    EXPECT_TRUE(game()->hasEnded());
    EXPECT_FALSE(Engine::Tween::AllOf(*light).empty());
    // Still one finish after the dial has run out: the time-out added no second one.
    EXPECT_EQ(Count("finish 2"), 1);
}

TEST_F(TeaRecipes, AWrongIngredientDoesNothingAndTheRightOneFliesIn) {
    Start("MiniGame12");
    const auto slot = Asked();
    // The result serves as the time waited: the camera must close in to 4.5 within 0.6 to 0.8
    // seconds.
    const float zoom = WaitUntil([] { return Engine::Camera::main()->size <= 4.5f; });
    EXPECT_NEAR(zoom, 0.7f, 0.1f);

    const auto wrong = OnCard(false);
    const Vec3 before = wrong->node().position();
    Tap(wrong);
    Wait(1);
    // Compared without tolerance, so even a small drift of the wrong ingredient fails.
    EXPECT_EQ(wrong->node().position(), before);
    EXPECT_TRUE(wrong->node().isActive());
    EXPECT_EQ(Count("score bell"), 0);
    EXPECT_TRUE(slot->isHidden());
    EXPECT_FALSE(game()->isServing());

    const auto right = OnCard(true);
    Tap(right);
    Wait(0.8f);
    EXPECT_FALSE(right->node().isActive());
    EXPECT_EQ(Count("score bell"), 1);
    EXPECT_TRUE(game()->isServing());
    WaitUntil([] { return Engine::Camera::main()->size >= 5; });
}

TEST_F(TeaRecipes, ATimeOutWhileChoosingEndsAtOnceAndWhileServingAfterTheCheer) {
    Start("MiniGame12");
    Asked();
    Orbek::AnalogTimer::TimeOut();
    Wait(1.2f);
    EXPECT_EQ(Count("finish 2"), 1);
    EXPECT_FALSE(Engine::World::FindNode("Card")->localScale().x > 0);

    Do("goto MiniGame12");
    Answer();
    ASSERT_TRUE(game()->isServing());
    Orbek::AnalogTimer::TimeOut();
    Wait(3);
    // The one finish counted here is that of the first half; the second must wait until serving is
    // over.
    EXPECT_EQ(Count("finish 2"), 1) << "not while Pimlo drinks";
    WaitUntil([] { return !game()->isServing(); });
    Wait(1.2f);
    EXPECT_EQ(Count("finish 2"), 2);
    EXPECT_EQ(Count("sound FX drink"), 1);
}

class TeaRecipesIn : public TeaRecipes, public testing::WithParamInterface<const char*> {};

TEST_P(TeaRecipesIn, TheFirstFourRoundsEndWithWordsInRussianOnly) {
    options.language = GetParam();
    Start("MiniGame12");
    for (int round = 0; round < 5; ++round) Answer();
    // The sixth "### True" shows that the game has gone past the fifth round, so whatever was said
    // at the end of the earlier rounds is already in the transcript.
    WaitUntil([this] { return Count("### True") == 6; });

    const int expected = options.language == "Russian" ? 1 : 0;
    for (const char* voice : {"pim-18", "pim-1", "pim-13", "gus-7", "gus-13", "gus-9", "pim-17"})
        EXPECT_EQ(LinesEndingWith(fmt::format("VOICE {}", voice)), expected) << voice;
}

INSTANTIATE_TEST_SUITE_P(, TeaRecipesIn, testing::Values("Russian", "English"));

TEST_F(TeaRecipes, InRussianPimloAndGustaMoveTheirMouthsWhileTheyTalkOverTea) {
    options.language = "Russian";
    Start("MiniGame12");
    auto& pimlo = *NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    auto& gusta = *NodeAt("Gusta")->Get<Engine::SkeletonAnimation>();
    const struct {
        Engine::Skeleton& speaker;
        const char* line;
    } lines[] = {{pimlo, "pim-18"}, {pimlo, "pim-1"}, {pimlo, "pim-13"}, {gusta, "gus-7"}};
    for (int round = 0; round < 2; ++round) {
        Answer();
        // Each round takes its own two lines: round 0 gets pim-18 and pim-1, round 1 gets pim-13
        // and gus-7.
        for (const auto& [speaker, line] : std::span(lines).subspan(2 * round, 2)) {
            WaitUntil([&] { return AudioController::IsSoundPlaying(line); }, 15);
            ExpectTalking(speaker, line);
        }
        Wait(0.5f);
        // Track 1 must be empty on both skeletons once the talk is over, or a mouth would go on
        // moving in silence.
        EXPECT_FALSE(pimlo.state().current(1));
        EXPECT_FALSE(gusta.state().current(1));
    }
}

TEST_F(TeaRecipes, NothingThatWasDueSoundsAfterTheChildHasLeft) {
    Start("MiniGame12");
    WaitForScene("MiniGame12");
    Tap(NodeAt("Back")); // before Gusta lifts the lid
    WaitForScene("Levels");
    Wait(3);
    EXPECT_EQ(Count("kryshka chainika"), 0);
}

}
