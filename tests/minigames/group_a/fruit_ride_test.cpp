/*
 * Rides along with the fruit game and checks how riders, missions, bushes and baskets keep step. A
 * mission names three wanted kinds, strips of bushes bring them into view, and a tapped fruit
 * flies into the basket of the rider on duty; the third wanted one brings in the next rider. A
 * basket that collects is the sign that taps count, so most tests wait for one before they tap.
 * Sounds printed by the runner serve as a clock and as a count of what happened. Time-outs, speech
 * and the walkers' footing are tested on the same ride.
 */
#include "audio/audio_controller.h"
#include "minigames/group_a/fruit_ride/fruits.h"
#include "minigames/group_a/fruit_ride/managers.h"
#include "minigames/group_a/fruit_ride/riders.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"

#include <set>

using namespace Project::Scripts::MiniGame10;
using Controllers::FruitController;
using Controllers::FruitsCollectorController;
using Data::CharacterName;
using Orbek::FruitsTypes;

namespace {

class FruitRide : public Testing::GameTest {
protected:
    static Ref<Managers::MissionManager> Mission() { return The<Managers::MissionManager>(); }
    static Ref<Managers::MovementMachine> Machine() { return The<Managers::MovementMachine>(); }
    // Null until the first rider sets out, so tests wait for it before they use it. The rider
    // changes during play, and Serve compares this pointer to notice that.
    static Interfaces::ICharacter* Rider() { return The<Managers::PlayersManager>()->CurrentCharacter(); }

    // Empty while a rider is still coming in, when no basket collects.
    static Ref<FruitsCollectorController> Basket() {
        for (const auto& basket : All<FruitsCollectorController>())
            if (basket->Collecting()) return basket;
        return {};
    }
    // Only keys still active count, so a kind that has been ticked off is no longer wanted.
    static bool Wanted(FruitsTypes type) {
        return std::ranges::any_of(Mission()->CorrectFruits(),
                                   [&](const auto& key) { return key->IsActive && key->FruitType() == type; });
    }
    /// A fruit on a bush in view, of a kind still wanted or not.
    static Ref<FruitController> OnBush(bool wanted) {
        // Being on screen is not enough: the fruit must also lie within 7 units of the ride, and
        // one already in flight is passed over. An empty Ref means that nothing fits at this
        // moment.
        for (const auto& fruit : All<FruitController>())
            if (!fruit->flying && Wanted(fruit->FruitType()) == wanted &&
                Drive::Spot(fruit->node().position()).isOnScreen() &&
                std::abs(fruit->node().position().x - Machine()->node().position().x) < 7)
                return fruit;
        return {};
    }

    /// The time at which the runner first printed that text, from the scene's start.
    float TimeOf(std::string_view text) const {
        // Prints from before this scene's start are skipped. If the text never came, -1 is
        // returned, which fails the comparisons with an expected time.
        const float start = SceneStart("MiniGame10");
        for (const float at : TimesOf(text))
            if (at >= start) return at - start;
        return -1;
    }

    /// Taps wanted fruits, one at a time as each lands, until the rider on duty has all three.
    void Serve() {
        WaitUntil([] { return Basket() != nullptr; }, 10);
        const Interfaces::ICharacter* rider = Rider();
        while (Rider() == rider) {
            Ref<FruitController> fruit;
            // Ends on either event: a new rider, or a wanted fruit in view, which is kept in the
            // variable outside. After a change of rider the fruit may be empty, hence the second
            // check before the tap.
            WaitUntil([&] { return Rider() != rider || (fruit = OnBush(true)); }, 40);
            if (Rider() != rider) break;
            Tap(fruit);
            // Until it lands its kind may still count as wanted, and a second fruit of that kind
            // would be tapped in vain.
            WaitUntil([&] { return !fruit->flying; }, 3);
        }
    }
};

TEST_F(FruitRide, RidersComeInTurnWithFreshMissionsAndEachServedOneSpendsABonusStar) {
    Start("MiniGame10");
    WaitUntil([] { return Rider() != nullptr; }, 3);
    EXPECT_NEAR(TimeOf("sound FX spring 1"), 1.0f, 0.05f);
    WaitUntil([] { return Mission()->CorrectFruits().size() == 3; }, 3);
    EXPECT_NEAR(TimeOf("sound FX menu"), 2.4f, 0.05f);

    // The fourth entry shows that the turn starts over after three riders.
    const std::vector order{CharacterName::Tavik, CharacterName::Pimlo, CharacterName::Wenna, CharacterName::Tavik};
    // Each change of rider takes one star, down to 0, where the count stays.
    const std::vector bonus{2, 1, 0, 0};
    std::vector<FruitController*> missions;
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(Rider()->GetCharacterName(), order[i]) << i;
        EXPECT_EQ(MicroGamesController::BonusStarsCount, bonus[i]) << i;
        WaitUntil([] { return Basket() != nullptr; }, 10);
        const auto& keys = Mission()->CorrectFruits();
        ASSERT_EQ(keys.size(), 3u);
        std::set<FruitsTypes> kinds;
        for (const auto& key : keys) {
            kinds.insert(key->FruitType());
            EXPECT_TRUE(key->IsActive);
            EXPECT_FALSE(key->node().isActive());
            missions.push_back(key.get());
        }
        EXPECT_EQ(kinds.size(), 3u) << i;
        Serve();
        // The next rider is only on the way in: taps do nothing, and the ride rolls on meanwhile.
        EXPECT_EQ(Basket(), nullptr);
        // The slide sound marks an accepted tap, so an unchanged count shows that neither kind of
        // fruit took off.
        const int slides = Count("sound FX slide");
        for (const bool kind : {true, false})
            if (const auto fruit = OnBush(kind)) {
                Tap(fruit);
                EXPECT_FALSE(fruit->flying);
            }
        EXPECT_EQ(Count("sound FX slide"), slides);
        const float x = Machine()->node().position().x;
        Wait(0.5f);
        // More than 0.9 units in half a second: the ride keeps rolling at over 1.8 units a second.
        EXPECT_GT(Machine()->node().position().x, x + 0.9f);
    }
    EXPECT_EQ(std::set(missions.begin(), missions.end()).size(), missions.size()) << "every mission takes new copies";
    // Four riders with three wanted fruits each.
    EXPECT_EQ(Count("sound FX galo4ka"), 12);
}

TEST_F(FruitRide, StripsLandOneWidthApartAndEachCarriesAWantedKind) {
    Start("MiniGame10");
    const auto strips = The<Managers::MicroScenesManager>();
    WaitUntil([&] { return strips->CurrentMicroScene() != nullptr; }, 1);
    // The first strip stands one width along; the following ones lie at two, three and four times
    // 20.48.
    EXPECT_FLOAT_EQ(strips->CurrentMicroScene()->node().position().x, 20.48f);
    for (const float x : {40.96f, 61.44f, 81.92f}) {
        // The margin of 1 only picks out the new strip; its exact place is checked below.
        WaitUntil([&] { return strips->CurrentMicroScene()->node().position().x > x - 1; }, 15);
        const auto strip = strips->CurrentMicroScene();
        EXPECT_FLOAT_EQ(strip->node().position().x, x);
        // Placed out of sight, with every spot of the chosen bush carrying a kind that was wanted then.
        for (const auto& fruit : strip->Fruits()) EXPECT_FALSE(Drive::Spot(fruit->node().position()).isOnScreen());
        ASSERT_NE(strip->BushForCorrectFruit(), nullptr);
        EXPECT_TRUE(std::ranges::any_of(Mission()->CorrectFruits(), [&](const auto& key) {
            return key->FruitType() == strip->CorrectFruitType();
        }));
        // Other bushes of the strip may carry the same kind by chance, so three is the least and
        // not the exact number.
        std::size_t ofThatKind = 0;
        for (const auto& fruit : strip->Fruits()) ofThatKind += fruit->FruitType() == strip->CorrectFruitType();
        EXPECT_GE(ofThatKind, 3u);
    }
}

TEST_F(FruitRide, ATappedFruitFliesASecondIntoTheMovingBasketAndTakesNoFurtherTaps) {
    Start("MiniGame10");
    // Before the first rider has arrived, a tap does nothing.
    Wait(1.5f);
    EXPECT_EQ(Basket(), nullptr);
    WaitUntil([] { return Basket() != nullptr && OnBush(true); }, 30);
    const auto basket = Basket();
    const auto fruit = OnBush(true);
    Tap(fruit);
    // The flight lasts a second, so the second tap comes while the fruit is still in the air.
    Wait(0.2f);
    ASSERT_TRUE(fruit->flying);
    Tap(fruit);
    EXPECT_EQ(Count("sound FX slide"), 1);
    // The basket already lists the fruit during its flight, before anything shows in the spot.
    ASSERT_EQ(basket->FruitControllers().size(), 1u);
    const auto spot = basket->InBasketRenderers().at(0);

    WaitUntil([&] { return !fruit->node().isActive(); }, 2);
    EXPECT_NEAR(TimeOf("sound FX galo4ka") - TimeOf("sound FX slide"), 1.0f, 0.05f);
    EXPECT_EQ(spot->sprite, fruit->FruitRenderer()->sprite);
    EXPECT_EQ(Count("sound FX galo4ka"), 1);
    // The basket has moved on since the tap, so the fruit must have followed its spot rather than
    // the place where that was at first.
    EXPECT_LT(glm::distance(Vec2(fruit->node().position()), Vec2(spot->node().position())), 0.3f);
}

TEST_F(FruitRide, UnwantedFruitsAreEatenOneAfterAnotherAndFreeTheirSpots) {
    Start("MiniGame10");
    WaitUntil([] { return Basket() != nullptr && OnBush(false); }, 30);
    const auto basket = Basket();
    const auto first = OnBush(false);
    Tap(first);
    Wait(0.1f);
    Ref<FruitController> second;
    WaitUntil([&] { return (second = OnBush(false)) != nullptr; }, 10);
    Tap(second);
    WaitUntil([&] { return !second->node().isActive(); }, 2);
    // Both are still held when the second lands, though the first is already being eaten.
    EXPECT_EQ(basket->FruitControllers().size(), 2u);
    EXPECT_TRUE(basket->IsEating());
    EXPECT_EQ(Count("sound FX galo4ka"), 0);

    // The first goes, then the second; the mission is untouched.
    WaitUntil([&] { return basket->FruitControllers().size() == 1; }, 5);
    // What remains is the second fruit, so they are eaten in the order in which they were tapped.
    EXPECT_TRUE(basket->FruitControllers().begin()->second == second);
    WaitUntil([&] { return basket->FruitControllers().empty(); }, 5);
    EXPECT_FALSE(basket->IsEating());
    EXPECT_TRUE(basket->InBasketRenderers().at(0)->sprite == nullptr);
    EXPECT_GE(Count("sound FX chewing"), 1);
    EXPECT_TRUE(std::ranges::all_of(Mission()->CorrectFruits(), [](const auto& key) { return key->IsActive; }));
}

TEST_F(FruitRide, ATimeOutWhileARiderComesInEndsItForGood) {
    Start("MiniGame10");
    WaitUntil([] { return Rider() != nullptr; }, 3);
    // The rider has just set out, and the menu sound of his mission, due at about 2.4 s, has not
    // come yet.
    Orbek::AnalogTimer::TimeOut();
    const float x = Machine()->node().position().x;

    // Long past the arrival that the entry would have made, and short of the bonus game, which spends stars.
    Wait(3.5f);
    EXPECT_TRUE(The<UIPanel>()->isShown());
    EXPECT_EQ(Basket(), nullptr);
    EXPECT_FALSE(Machine()->IsMoving());
    EXPECT_FLOAT_EQ(Machine()->node().position().x, x);
    EXPECT_EQ(Rider()->GetCharacterName(), CharacterName::Tavik);
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 2);
    EXPECT_FALSE(AudioController::IsSoundPlaying("spring 1", StreamGroup::FX));
    EXPECT_EQ(Count("sound FX menu"), 0);
}

TEST_F(FruitRide, ATimeOutWhileTheNextRiderComesInLeavesTheServedCountAlone) {
    Start("MiniGame10");
    Serve();
    ASSERT_EQ(Rider()->GetCharacterName(), CharacterName::Pimlo);
    Wait(0.5f);
    Orbek::AnalogTimer::TimeOut();
    Wait(3.5f);
    EXPECT_EQ(Basket(), nullptr);
    // Serving Tavik took the count from 2 to 1. Pimlo's broken-off entry must not take another.
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 1);
    EXPECT_EQ(Rider()->GetCharacterName(), CharacterName::Pimlo);
}

TEST_F(FruitRide, InRussianARiderMovesHisMouthWhileHeGreetsAndTakesLeave) {
    options.language = "Russian";
    Start("MiniGame10");
    Serve();
    // The cast to a reference throws if the rider is of another type, so a wrong rider cannot pass
    // unnoticed.
    auto& pimlo = *dynamic_cast<Characters::RiderModel&>(*Rider()).skeletonAnimation;
    WaitUntil([] { return AudioController::IsSoundPlaying("pim-17"); }, 3);
    ExpectTalking(pimlo, "pim-17");
    ExpectResting(pimlo);
    // The time-out brings on the farewell, a different recording from the greeting.
    Orbek::AnalogTimer::TimeOut();
    ExpectTalking(pimlo, "pim-4");
}
}

namespace {

TEST_F(FruitRide, TheWalkersFeetKeepTheirPlacesOnTheGroundAsTheRideRolls) {
    Start("MiniGame10");
    Wait(5); // Tavik has come in, and Pimlo waits his turn behind, walking along.
    std::set<std::string> watched;
    for (const auto& figure : Testing::Footing::Watch(*driver, 3)) {
        if (figure.name == "Wenna") continue; // She flies.
        watched.insert(figure.name);
        // Checked along with the slide, since feet that never touch the ground would have no slide
        // to show.
        EXPECT_GT(figure.planted, 0.5f) << figure.name << " hardly touches the ground";
        EXPECT_LT(figure.slide, 0.05f) << figure.name << "'s feet slide";
    }
    // Makes sure that both walkers were really measured; with no figures at all the loop would
    // pass without a check.
    EXPECT_EQ(watched, (std::set<std::string>{"Pimlo", "Tavik"}));
}

TEST_F(FruitRide, TavikHopsInAlongHisPathAtItsOwnPace) {
    Start("MiniGame10");
    const auto tavik = The<Characters::TavikModel>();
    WaitUntil([&] { return tavik->IsEntering(); }, 2);
    Wait(0.1f); // Set at the start of his path, which is quicker than the ride.
    for (const auto& figure : Testing::Footing::Watch(*driver, 2)) {
        if (figure.name != "Tavik") continue;
        EXPECT_GT(figure.planted, 0.5f);
        EXPECT_LT(figure.slide, 0.05f);
    }
    // Still on his way in after the two seconds, so the whole measurement fell within his entry.
    EXPECT_TRUE(tavik->IsEntering());
}

}
