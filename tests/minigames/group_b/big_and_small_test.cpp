/*
 * Plays the scene in which a big and a small guest walk in and each is to be handed the thing of
 * his own size from a tray. A test waits in Arrived() until both stand at their places, finds the
 * two versions of the current thing with Offered() and drags them over with Give(). A wrong drop
 * glides back, while two right ones send both guests out and bring on the next of ten turns.
 * Further tests watch the drawing order of a held thing, the way the guests face, their feet and
 * their looping sounds.
 */
#include "minigames/group_b/big_and_small/mini_game4_controller.h"
#include "minigames/group_b/big_and_small/personage_controller.h"
#include "minigames/group_b/big_and_small/spawn_controller.h"
#include "minigames/group_b/big_and_small/thing_controller.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"

using namespace Pelkor::MiniGame4;

namespace {

class BigAndSmall : public Testing::GameTest {
protected:
    /// The two guests, once both wait at their places with the tray up: the big one first.
    std::array<Ref<PersonageController>, 2> Arrived() {
        // Instance may still be null while the scene loads, so it is checked first. The tray is up
        // at y = -6.
        WaitUntil([] {
            const auto game = MiniGame4Controller::Instance;
            return game && game->ramka->position().y == -6 && Waiting().size() == 2;
        });
        auto guests = Waiting();
        // The order relies on Big coming before Small in Sizes.
        std::ranges::sort(guests, {}, &PersonageController::size);
        return {guests.at(0), guests.at(1)};
    }

    static std::vector<Ref<PersonageController>> Waiting() {
        auto guests = All<PersonageController>();
        // A guest can be served only while his collider is enabled, which leaves out those still
        // on their way in or out.
        std::erase_if(guests, [](const auto& guest) { return !guest->collider2D || !guest->collider2D->isEnabled(); });
        return guests;
    }

    /// The version of the thing asked for that lies on the tray.
    static Ref<ThingController> Offered(Sizes size) {
        // findThing indexes both lists, so things and thingsSmall have to keep the same order. It
        // changes from turn to turn; a test that needs a thing for longer holds on to it in a
        // variable.
        const auto& game = *MiniGame4Controller::Instance;
        return (size == Sizes::Big ? game.things : game.thingsSmall)
            .at(static_cast<std::size_t>(MiniGame4Controller::findThing));
    }

    static Vec3 Middle(const Ref<PersonageController>& guest) {
        // The drop point lies 1.8 units above the node's origin at full size and 0.9 at a scale of
        // 0.5. The y scale is used because the x scale turns negative when a guest faces left.
        return guest->node().position() + Vec3(0, 1.8f * guest->node().localScale().y, 0);
    }

    void Give(const Ref<ThingController>& thing, const Ref<PersonageController>& guest) {
        Drag(thing, Middle(guest));
        Wait(0.4f);
    }

    /// Left of the middle, a guest on his way in or waiting looks right, which is a positive x scale.
    static void ExpectFacingIn(const Ref<PersonageController>& guest) {
        const bool onLeft = guest->node().position().x < 0;
        EXPECT_EQ(guest->node().localScale().x > 0, onLeft) << Engine::EnumName(guest->personage);
    }
};

TEST_F(BigAndSmall, TenTurnsBringTheBigGuestFromAlternateSidesAndEndWithThePanel) {
    Start("MiniGame4");
    for (int turn = 0; turn < 10; ++turn) {
        const auto [big, small] = Arrived();
        // On even turns the big guest stands on the left, where x is below 0, and on odd turns on
        // the right.
        EXPECT_EQ(big->node().position().x < 0, turn % 2 == 0) << turn;
        Give(Offered(Sizes::Big), big);
        Give(Offered(Sizes::Small), small);
        // 0.4 s after the second drop findThing still points to this turn's pair, so Offered() can
        // be asked again.
        EXPECT_EQ(Offered(Sizes::Big)->node().parent(), big->handPoint);
        EXPECT_EQ(Offered(Sizes::Small)->node().parent(), small->handPoint);
    }
    EXPECT_TRUE(MiniGame4Controller::Instance->indexesThings.empty());
    EXPECT_EQ(Count("ShowRamka"), 10);
    EXPECT_EQ(Count("sound FX appear"), 20);

    // 0.4 s after the last drop: both walk out in 3 s after a pause of 0.5 s, and the panel follows a second later.
    const float shown = WaitUntil([] { return The<UIPanel>()->isShown(); }, 8);
    // Pause, walk and panel delay make 0.5 + 3 + 1 = 4.5 s from the last drop. Give() has used up
    // 0.4 s of them, which leaves 4.1.
    EXPECT_NEAR(shown, 4.1f, 0.1f);
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 0);
    // Waiting on past the panel shows that no eleventh tray is brought.
    Wait(3);
    EXPECT_EQ(Count("ShowRamka"), 10);
}

TEST_F(BigAndSmall, AWrongDropGlidesBackAndChangesNothing) {
    Start("MiniGame4");
    const auto [big, small] = Arrived();
    struct Case {
        Sizes thing;
        std::optional<Vec3> to; ///< Over nobody when empty.
    };
    // Each thing is dropped on the other guest, and then the big one over empty ground at (0, 2).
    for (const Case& drop : {Case{Sizes::Big, Middle(small)}, Case{Sizes::Small, Middle(big)}, Case{Sizes::Big, {}}}) {
        const auto thing = Offered(drop.thing);
        const Ref<Node> place = thing->node().parent();
        Drag(thing, drop.to ? Drive::Spot(*drop.to) : Drive::Spot(Vec2(0, 2)));
        // The local position is measured from the thing's own place on the tray, so a length near
        // 0 means that it is home.
        EXPECT_NEAR(WaitUntil([&] { return glm::length(thing->node().localPosition()) < 0.001f; }, 2), 0.5f, 0.1f);
        EXPECT_EQ(thing->node().parent(), place);
        EXPECT_EQ(thing->node().localScale().x, 1);
        EXPECT_EQ(Waiting().size(), 2u);
    }
    EXPECT_EQ(Count("sound FX appear"), 0);

    // The same things are still accepted after the misses. Here the small guest is served first,
    // so the order of the two doesn't matter.
    Give(Offered(Sizes::Small), small);
    Give(Offered(Sizes::Big), big);
    EXPECT_EQ(Count("sound FX appear"), 2);
}

TEST_F(BigAndSmall, ASmallThingIsTakenFromBesideItsPicture) {
    Start("MiniGame4");
    const auto [big, small] = Arrived();
    const auto thing = Offered(Sizes::Small);
    // Over 110 px across at 1280 x 720, though the picture is less.
    Drag(Drive::Spot(thing->node().position() + Vec3(0.75f, 0, 0)), Middle(small));
    Wait(0.4f);
    EXPECT_EQ(thing->node().parent(), small->handPoint);
}

TEST_F(BigAndSmall, AThingPulledOutOfAHandGoesBackBehindTheHand) {
    Start("MiniGame4");
    const auto [big, small] = Arrived();
    const auto thing = Offered(Sizes::Big);
    // Only one guest is served, which keeps the turn open and the hand in its place for the second
    // drag.
    Give(thing, big);
    Wait(0.3f);
    // One below the hand's own order, so that the hand is drawn over what it holds.
    const int inHand = big->handRender->sortingOrder - 1;
    EXPECT_EQ(thing->sRender->sortingOrder, inHand);

    Drag(thing, Drive::Spot(Vec2(0, 2)));
    WaitUntil([&] { return glm::length(thing->node().localPosition()) < 0.001f; }, 2);
    Wait(0.1f);
    EXPECT_EQ(thing->node().parent(), big->handPoint);
    EXPECT_EQ(thing->sRender->sortingOrder, inHand);
}

TEST_F(BigAndSmall, AOneGuestSmallListStillFinishesAndEveryGuestFacesTheWayHeWalks) {
    Start("MiniGame4");
    // Keep only the small guest who came first, so that he is drawn again as each turn ends.
    auto& spawner = *SpawnController::Instance;
    // The two lists have to change together: with a single guest left, 0 is the only index that is
    // valid.
    spawner.smallPersonages = {spawner.personage};
    spawner.indexesSmallPers = {0};

    for (int turn = 0; turn < 10; ++turn) {
        const auto [big, small] = Arrived();
        EXPECT_EQ(small, spawner.smallPersonages.front());
        ExpectFacingIn(big);
        ExpectFacingIn(small);
        Give(Offered(Sizes::Big), big);
        Give(Offered(Sizes::Small), small);

        // On the way out each looks towards the edge he walks to.
        WaitUntil([&] { return std::abs(small->node().position().x) > 6; }, 3);
        // This is the reverse of ExpectFacingIn(): a guest leaving on the right, at x above 6, has
        // a positive scale, and one on the left a negative one.
        for (const auto& guest : {big, small})
            EXPECT_EQ(guest->node().localScale().x > 0, guest->node().position().x > 0) << turn;
    }
    WaitUntil([] { return The<UIPanel>()->isShown(); }, 8);
}

TEST_F(BigAndSmall, BigAndSmallFeetKeepTheirPlacesOnTheGroundAsTheGuestsWalkIn) {
    Start("MiniGame4");
    Wait(1);
    const auto guests = All<PersonageController>();
    ASSERT_EQ(guests.size(), 2u);
    // One big guest walks and one small one runs, both over the same ground in the same time.
    const auto feet = Testing::Footing::Watch(*driver, 1);
    for (const auto& guest : guests) {
        const auto figure = std::ranges::find(feet, guest->animator->skeleton, &Testing::Footing::Figure::figure);
        ASSERT_NE(figure, feet.end()) << Engine::EnumName(guest->personage);
        // A small slide proves little by itself, since feet that never touch the ground can't
        // slide on it. Hence the lower bound on planting as well.
        EXPECT_GT(figure->planted, 0.15f) << Engine::EnumName(guest->personage);
        EXPECT_LT(figure->slide, 0.05f) << Engine::EnumName(guest->personage) << " slides";
    }
}

TEST_F(BigAndSmall, LeavingWhileTheGuestsWalkSilencesTheirLoops) {
    Start("MiniGame4");
    Wait(1);
    std::vector<std::string> walkers;
    // The names are kept as text, because the guests are gone once the scene has been left.
    for (const auto& guest : All<PersonageController>())
        walkers.push_back("footsteps " + Engine::EnumName(guest->personage));
    ASSERT_EQ(walkers.size(), 2u);
    const auto footsteps = [&] {
        return std::ranges::count_if(walkers,
                                     [](const std::string& name) { return AudioController::IsSoundPlaying(name); });
    };
    // Both loops must be heard first, or the zero after leaving would prove nothing.
    EXPECT_EQ(footsteps(), 2);
    EXPECT_TRUE(AudioController::IsSoundPlaying("ambient meadow"));

    Tap(NodeAt("Back"));
    WaitForScene("Levels");
    EXPECT_EQ(footsteps(), 0);
    EXPECT_FALSE(AudioController::IsSoundPlaying("ambient meadow"));
}

}
