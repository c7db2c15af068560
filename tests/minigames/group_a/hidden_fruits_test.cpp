/*
 * Plays minigame 2 by taps and waits, and checks its hideways, falling fruit, two characters and
 * panel of wanted kinds. The tests start once the panel lists what it wants, and most then fill
 * hideways with a chosen kind from the shared pool, so that chance does not decide what comes
 * next. The panel's list shrinks as fruit reaches it, so a kind needed later is copied beforehand.
 * The waits within a test add up to a timeline of falling, lying and going back; changing one
 * shifts what the later checks see.
 */
#include "drive/game_facts.h"
#include "engine/platform/preferences.h"
#include "minigames/group_a/hidden_fruits/characters.h"
#include "minigames/group_a/hidden_fruits/environment.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "minigames/group_a/hidden_fruits/mission.h"
#include "shell/end_panel/micro_games_controller.h"
#include "support/game/game_test.h"

namespace {

using namespace Orbek::MiniGame2;
using Characters::BaltorModel;
using Characters::WennaModel;
using Orbek::FruitsTypes;

class HiddenFruits : public Testing::GameTest {
protected:
    void SetUp() override {
        Start("MiniGame2");
        // The panel is tested for null first, because Panel() dereferences it. Without this wait
        // the tests could read an empty list, and Wanted().front() would be undefined.
        WaitUntil([] { return The<MissionPanel>() && !Panel().GetFruitsToCollect().empty(); }, 10);
    }

    static MissionPanel& Panel() { return *The<MissionPanel>(); }
    static FruitsPool& Pool() { return *The<FruitsPool>(); }
    // Asks the panel again on each call, and the answer is a copy: a list that a test keeps does
    // not shrink with the panel.
    static std::vector<FruitsTypes> Wanted() { return Panel().GetFruitsToCollect(); }
    static bool IsWanted(FruitsTypes kind) { return std::ranges::count(Wanted(), kind) > 0; }
    /// A kind of the pool that the panel does not ask for.
    static FruitsTypes Unwanted() {
        // Takes the first match in the pool's order. A kind that has been collected is no longer
        // wanted, so the answer may differ after a collection.
        for (const FruitsTypes kind : Pool().GetFruitsTypes())
            if (!IsWanted(kind)) return kind;
        throw std::logic_error("every kind is wanted");
    }

    /// A closed hideway in sight whose fruit is all hidden, refilled with that kind.
    static Ref<Hideway> HidewayInSight(FruitsTypes kind, std::size_t spots = 1) {
        for (const auto& hideway : All<Hideway>()) {
            if (!hideway->IsClose() || !Drive::Spot(hideway).isOnScreen() || hideway->hidewayPoints.size() < spots ||
                !std::ranges::all_of(hideway->hidewayPoints, &HidewayPoint::IsFruitHidden))
                continue;
            // A wanted kind is reached by way of an unwanted one, so the second call changes the
            // kind even if the hideway held it already.
            hideway->ChangeContent(Unwanted() == kind ? kind : Unwanted(), Pool());
            hideway->ChangeContent(kind, Pool());
            return hideway;
        }
        throw std::logic_error("no hideway in sight");
    }

    /// Fills every hideway with a kind nobody wants, so that throws and refills draw a wanted one.
    static void HideOnlyUnwanted() {
        for (const auto& hideway : All<Hideway>()) hideway->ChangeContent(Unwanted(), Pool());
    }

    // With several fruits lying about, this is just the first that can be tapped; with none it is
    // null, which callers must check before use.
    static Ref<FruitController> LyingFruit() {
        const auto lying = All<FruitController>();
        const auto fruit = std::ranges::find_if(lying, [](const auto& each) { return each->Clickable(); });
        return fruit == lying.end() ? nullptr : *fruit;
    }

    /// Puts that copy first in line for its kind, as though the others were all in use.
    static bool MakeNextOfItsKind(const Ref<FruitController>& copy) {
        // Copies drawn ahead of the right one are not given back, so the pool can no longer offer
        // them first. Once the right copy turns up it is returned, to be handed out next. After 20
        // draws without it the answer is false.
        for (int i = 0; i < 20; ++i) {
            if (Pool().GetFromPool(copy->fruitType) != copy) continue;
            Pool().ReturnToPool(copy);
            return true;
        }
        return false;
    }

    // Compares x and y only, so a difference in depth between fruit and place does not count.
    static float Distance(const Ref<FruitController>& fruit, const Ref<Node>& place) {
        return glm::distance(Vec2(fruit->node().position()), Vec2(place->position()));
    }
};

TEST_F(HiddenFruits, LandscapesTakeTurnsAndAStoredValueOutOfRangeStartsAgainAtTheFirst) {
    using Engine::Preferences;
    // The first visit has advanced the stored 0 to the orchard by the brook.
    EXPECT_EQ(Preferences::GetInt(EnvironmentsManager::PrefName), 1);
    EXPECT_TRUE(NodeAt("Landscapes/Landscape/Brook"));
    // Each visit moves on by one and wraps round after the third landscape: from the stored 1 come
    // 2, 0 and 1.
    for (const int next : {2, 0, 1}) {
        Do("goto MiniGame2");
        EXPECT_EQ(Preferences::GetInt(EnvironmentsManager::PrefName), next);
    }

    const auto& manager = *The<EnvironmentsManager>();
    struct Stored {
        int value;
        int used;
    };
    for (const auto [value, used] : {Stored{-1, 0}, Stored{-2, 0}, Stored{-7, 0}, Stored{0, 1}, Stored{1, 2},
                                     Stored{2, 0}, Stored{3, 0}, Stored{40, 0}}) {
        // Reading the index also advances and stores it, so every row must set its own start. A
        // stored 1 gives 2, while 2, 40 and -7 all give 0, and the new value must be both returned
        // and saved.
        Preferences::SetInt(EnvironmentsManager::PrefName, value);
        EXPECT_EQ(manager.GetEnvironmentIndex(), used) << value;
        EXPECT_EQ(Preferences::GetInt(EnvironmentsManager::PrefName), used) << value;
    }
}

TEST_F(HiddenFruits, PlayOpensAfterTheDialTurnsBackAndEveryHidewayKnowsItsKind) {
    EXPECT_NEAR(Time::realNow() - SceneStart(), 2.2f, 0.1f) << "the panel asks once the dial has turned back";
    EXPECT_EQ(Count("sound FX menu"), 1);
    EXPECT_EQ(Wanted().size(), 5u);

    // Every wanted kind is hidden somewhere, and more hideways than cells are filled.
    const auto& plan = The<EnvironmentsManager>()->currentHidewaysManager->FillPlan();
    const auto hideways = All<Hideway>();
    ASSERT_GE(hideways.size(), 7u);
    EXPECT_EQ(plan.size(), hideways.size());
    for (const FruitsTypes kind : Wanted())
        EXPECT_TRUE(std::ranges::any_of(hideways, [&](const auto& each) { return each->SavingType() == kind; }))
            << Engine::EnumName(kind);
    for (const auto& hideway : hideways) EXPECT_TRUE(hideway->IsClose());
}

TEST_F(HiddenFruits, RefillsBeginSixteenSecondsInAndComeEveryTwoOnlyToClosedHideways) {
    HideOnlyUnwanted();
    const auto hideways = All<Hideway>();
    // With all but the first locked, only that one may be refilled; the last loop checks that the
    // others still hold unwanted kinds.
    for (std::size_t i = 1; i < hideways.size(); ++i) hideways[i]->Lock(true);
    const auto& open = hideways.front();
    // So few hide a wanted kind that a refill brings one.
    for (const float at : {16.f, 18.f, 20.f}) {
        WaitUntil([&] { return IsWanted(open->SavingType()); }, 20);
        EXPECT_NEAR(Time::realNow() - SceneStart(), at, 0.1f);
        // Puts an unwanted kind back, or the next wait would end at once on the refill just seen
        // instead of the one two seconds later.
        open->ChangeContent(Unwanted(), Pool());
    }
    for (std::size_t i = 1; i < hideways.size(); ++i) EXPECT_FALSE(IsWanted(hideways[i]->SavingType())) << i;
}

TEST_F(HiddenFruits, ATappedHidewayDropsItsFruitForTwoSecondsAndReopensAfterOne) {
    const auto hideway = HidewayInSight(Wanted().front());
    const auto& spot = hideway->hidewayPoints.front();
    const auto fruit = spot->GetCurrentFruit();
    ASSERT_TRUE(fruit);
    Tap(hideway);
    EXPECT_FALSE(hideway->IsClose());
    EXPECT_EQ(Count("sound FX click"), 1);
    // Counted from the first tap, the checks fall at about 0.45 s (landed), 1.05 s (closed again),
    // 2.55 s (on its way back) and 3.05 s (hidden).
    Wait(0.45f);
    EXPECT_LT(Distance(fruit, spot->downPoint), 0.05f);
    EXPECT_TRUE(fruit->Clickable());

    Tap(hideway);
    EXPECT_EQ(Count("sound FX click"), 1) << "within a second it is still open";
    Wait(0.6f);
    EXPECT_TRUE(hideway->IsClose());
    Wait(1.5f);
    EXPECT_FALSE(fruit->Clickable()) << "two seconds after it landed it goes back";
    Wait(0.5f);
    EXPECT_LT(Distance(fruit, spot->hidePoint), 0.05f);
    EXPECT_TRUE(spot->IsFruitHidden());
}

TEST_F(HiddenFruits, AFruitRefilledAwayOnItsWayBackIsNotCarriedOffWhenItIsNextHidden) {
    const FruitsTypes wanted = Wanted().front();
    const FruitsTypes stranger = Unwanted();
    const auto bush = HidewayInSight(wanted, 2);
    // Both copies are noted before the tap, because the spots may let go of them or be given
    // others later.
    const auto first = bush->hidewayPoints[0]->GetCurrentFruit();
    const auto second = bush->hidewayPoints[1]->GetCurrentFruit();
    Tap(bush);
    Wait(0.5f);
    Tap(first); // Its spot lets go of it, so the bush may be refilled while the other fruit goes back.
    ASSERT_FALSE(bush->hidewayPoints[0]->GetCurrentFruit());
    // About 2.55 s after the bush was tapped, the second fruit has lain its two seconds but has
    // not yet arrived. The lock shows that the test has hit this short stretch; a longer wait
    // would miss it.
    Wait(2.05f);
    ASSERT_TRUE(second->locked) << "on its way back behind the bush";
    bush->ChangeContent(stranger, Pool());
    ASSERT_FALSE(second->node().isActive()) << "back in the pool";
    // The very same copy must turn up in another hideway, since only then could a movement left
    // over from the first bush carry it off.
    ASSERT_TRUE(MakeNextOfItsKind(second));
    Ref<Hideway> other;
    for (const auto& hideway : All<Hideway>())
        if (hideway != bush && hideway->hidewayPoints.front()->IsFruitHidden()) other = hideway;
    ASSERT_TRUE(other);
    other->ChangeContent(stranger, Pool());
    other->ChangeContent(wanted, Pool());
    const auto& spot = other->hidewayPoints.front();
    ASSERT_EQ(spot->GetCurrentFruit(), second);
    // Long enough for the interrupted way back to have run out; had it gone on, the fruit would
    // now be away from its new hiding place.
    Wait(0.5f);
    EXPECT_LT(Distance(second, spot->hidePoint), 0.05f);
}

TEST_F(HiddenFruits, AWantedFruitFliesToItsCellAndAnUnwantedOneStaysUntappable) {
    const FruitsTypes wanted = Wanted().front();
    Tap(HidewayInSight(Unwanted()));
    Wait(0.5f);
    const auto stranger = LyingFruit();
    ASSERT_TRUE(stranger);
    Tap(stranger);
    Wait(0.1f);
    EXPECT_FALSE(stranger->Clickable());
    // Being unlocked shows that it was not sent anywhere, though it can no longer be tapped.
    EXPECT_FALSE(stranger->locked);
    EXPECT_EQ(Count("stars fly"), 0);
    EXPECT_EQ(Wanted().size(), 5u);

    // Lets the unwanted fruit go back first, so that LyingFruit() cannot pick it instead of the
    // wanted one.
    Wait(2);
    Tap(HidewayInSight(wanted));
    Wait(0.5f);
    const auto found = LyingFruit();
    ASSERT_TRUE(found && found->fruitType == wanted);
    Tap(found);
    EXPECT_EQ(Count("stars fly"), 1);
    // The kind is ticked off only when the fruit arrives, not when it is tapped, so the list and
    // the tick sound are checked after the flight.
    WaitUntil([&] { return !IsWanted(wanted); }, 3);
    EXPECT_EQ(Count("galo4ka"), 1);
    EXPECT_FALSE(found->node().isActive()) << "back in the pool";
    EXPECT_EQ(Wanted().size(), 4u);
}

TEST_F(HiddenFruits, AfterTheTimeOutNothingMoreIsTickedAndTheEndStaysTheFirst) {
    // A copy taken before anything is collected; its last entry stays the one kind still missing.
    const std::vector<FruitsTypes> kinds = Wanted();
    // All but the last are found at once.
    for (std::size_t i = 0; i + 1 < kinds.size(); ++i) Panel().CollectFruit(*Pool().GetFromPool(kinds[i]));
    const FruitsTypes last = kinds.back();
    // Two spots are needed: one fruit is in flight when time runs out, and the other is left to be
    // tapped afterwards.
    const auto hideway = HidewayInSight(last, 2);
    Tap(hideway);
    Wait(0.5f);
    std::vector<Ref<FruitController>> lying = All<FruitController>();
    std::erase_if(lying, [&](const auto& fruit) { return !fruit->Clickable() || fruit->fruitType != last; });
    ASSERT_GE(lying.size(), 2u) << "a bush has two spots";

    Tap(lying[0]);
    EXPECT_EQ(Count("stars fly"), 1);
    Orbek::AnalogTimer::TimeOut(); // The dial runs out while the fruit is on its way.
    // Time enough for the fruit in flight to arrive. Its kind must still be on the list and the
    // bonus stars unchanged.
    Wait(1.5f);
    EXPECT_EQ(Wanted(), std::vector{last});
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 2);
    Tap(lying[1]);
    Tap(The<WellController>());
    Wait(0.3f);
    EXPECT_EQ(Count("stars fly"), 1);
    EXPECT_TRUE(The<BaltorModel>() == nullptr) << "he stays down in his well";

    WaitUntil([] { return Drive::Game::StarsOnEndPanel().has_value(); }, 10);
    EXPECT_EQ(Drive::Game::StarsOnEndPanel(), 1);
    // Waits on after the end panel has shown its star, so that a second ending would be heard and
    // counted.
    Wait(10);
    EXPECT_EQ(Count("finish 2"), 1) << "one end panel, one bonus game";
    EXPECT_EQ(Wanted(), std::vector{last});
}

TEST_F(HiddenFruits, BaltorRisesThrowsAndTakesBackOnlyWhatIsStillHis) {
    HideOnlyUnwanted();
    auto& baltor = *The<BaltorModel>();
    const auto well = The<WellController>();
    const float rest = baltor.node().position().y;
    Tap(well);
    Wait(1.05f);
    EXPECT_NEAR(baltor.node().position().y, baltor.upPosition->position().y, 0.02f) << "up in a second";
    Tap(well);
    Wait(0.4f);
    EXPECT_EQ(Count("sound FX click"), 1) << "the throw's; the tap while he is up goes unheard";

    const auto thrown = LyingFruit();
    ASSERT_TRUE(thrown) << "landed a third of a second after the throw";
    EXPECT_TRUE(IsWanted(thrown->fruitType));
    // The side he faces decides which of the two points the fruit is thrown to.
    const auto landing = baltor.facingLeft ? baltor.leftFruitPoint : baltor.rightFruitPoint;
    EXPECT_LT(Distance(thrown, landing), 0.5f) << "a mover stops a step short";
    // Left alone, it goes back into the well.
    WaitUntil([&] { return !thrown->node().isActive(); }, 4);
    WaitUntil([&] { return baltor.IsHidden(); }, 6);
    EXPECT_NEAR(baltor.node().position().y, rest, 0.02f);

    // Claimed and sent to the panel, the same copy may be hidden in a bush at once; he must not pull it out.
    Tap(well);
    // Covers his rise of one second and the third of a second that the fruit is in the air.
    Wait(1.4f);
    const auto claimed = LyingFruit();
    ASSERT_TRUE(claimed);
    const FruitsTypes kind = claimed->fruitType;
    Tap(claimed);
    // The copy goes inactive once it is back in the pool, and only then can it be drawn for a
    // bush.
    WaitUntil([&] { return !claimed->node().isActive(); }, 3);
    ASSERT_TRUE(MakeNextOfItsKind(claimed));
    const auto hideway = HidewayInSight(Unwanted());
    hideway->ChangeContent(kind, Pool());
    const auto& spot = hideway->hidewayPoints.front();
    ASSERT_EQ(spot->GetCurrentFruit(), claimed);
    // Gives a taking back that was still due the time to happen; the copy must stay active, in
    // place and held by its new spot.
    Wait(2.5f);
    EXPECT_TRUE(claimed->node().isActive());
    EXPECT_LT(Distance(claimed, spot->hidePoint), 0.05f);
    EXPECT_EQ(spot->GetCurrentFruit(), claimed);
}

TEST_F(HiddenFruits, WennaFliesEveryEighteenSecondsAndAnswersOneTapAFlight) {
    auto& wenna = *The<WennaModel>();
    // The sound may have been played before, so the flight is checked as one more than this count.
    const int wings = Count("sound FX wings");
    EXPECT_FALSE(Drive::Spot(wenna).isOnScreen()) << "she waits out of sight";
    WaitUntil([&] { return wenna.IsFlying(); }, 20);
    EXPECT_NEAR(Time::realNow() - SceneStart(), 18.f, 0.1f);
    EXPECT_EQ(Count("sound FX wings"), wings + 1);

    WaitUntil([&] { return Drive::Spot(wenna).isOnScreen(); }, 15);
    Wait(0.3f);
    const FruitsTypes first = Wanted().front();
    // Counted before the taps, so that a second fruit from the second tap would show as two more.
    const auto before = All<FruitController>().size();
    Tap(Ref<Node>(&wenna.node()));
    Wait(0.1f);
    Tap(Ref<Node>(&wenna.node()));
    EXPECT_TRUE(wenna.ThingDropped());
    WaitUntil([] { return LyingFruit() != nullptr; }, 3);
    const auto dropped = LyingFruit();
    EXPECT_EQ(dropped->fruitType, first);
    EXPECT_EQ(All<FruitController>().size(), before + 1) << "one fruit for two taps";
    EXPECT_NEAR(dropped->node().position().y, NodeAt("Flight/Landing")->position().y, 0.2f);
    // Four times as long as a hideway's fruit lies before it goes back.
    Wait(8);
    EXPECT_TRUE(dropped->Clickable()) << "it lies until tapped";

    WaitUntil([&] { return !wenna.IsFlying(); }, 20);
    // The next 18 seconds run from the end of this flight, not from its start, so the clock is
    // read only when she has stopped flying.
    const float landed = Time::realNow();
    WaitUntil([&] { return wenna.IsFlying(); }, 20);
    EXPECT_NEAR(Time::realNow() - landed, 18.f, 0.1f);
}

}
