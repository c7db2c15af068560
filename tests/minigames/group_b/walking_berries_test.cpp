/*
 * Walks the berry lane with taps on passing objects, and checks the wish counters, the hand, the
 * end panel and the endless background. Tests choose an object by a predicate on its id: Next
 * waits for one in sight, and Feed also taps it and waits until the walker holds it. Wishes and
 * walker are looked up afresh through the scene. A Ref to an object turns false once that object
 * is gone, and many waits here rely on this to see a berry eaten or thrown away.
 */
#include "minigames/group_b/walking_berries/backgrounds.h"
#include "minigames/group_b/walking_berries/personage.h"
#include "minigames/group_b/walking_berries/wanted_list.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"

using namespace Pelkor::MiniGame2;

namespace {

class WalkingBerries : public Testing::GameTest {
protected:
    static Ref<PersonageController> Walker() { return The<PersonageController>(); }

    // Gives 0 both for a kind that was never wished for and for one whose wish is already met, so
    // callers cannot tell the two apart.
    static int Wanted(int id) {
        int count = 0;
        for (const auto& wish : All<BttnController>()) count += wish->shortInfo.id == id ? wish->counter : 0;
        return count;
    }

    /// The untapped objects in sight, nearest the walker first.
    static std::vector<Ref<ObjectController>> InSight(const std::function<bool(int id)>& kind) {
        std::vector<Ref<ObjectController>> found;
        for (const auto& object : All<ObjectController>())
            if (!object->focus && kind(object->shortInfo.id) && Drive::Spot(object).isOnScreen())
                found.push_back(object);
        // The walker goes towards greater x, so the smallest x comes first.
        std::ranges::sort(found, {}, [](const auto& object) { return object->node().position().x; });
        return found;
    }

    Ref<ObjectController> Next(const std::function<bool(int id)>& kind) {
        Ref<ObjectController> next;
        // The object is stored inside the condition, in the same poll that found it, because what
        // is in sight may have changed by the time the wait returns. The check for empty must come
        // first, as it guards front().
        WaitUntil([&] { return !InSight(kind).empty() && (next = InSight(kind).front()); }, 120);
        return next;
    }

    /// Taps the next object of a kind, and waits until the walker holds it.
    Ref<ObjectController> Feed(const std::function<bool(int id)>& kind) {
        const Ref<ObjectController> object = Next(kind);
        Tap(object);
        WaitUntil([&] { return Walker()->berry == object; }, 5);
        return object;
    }

    // Ids 0 to 5 are berries, the only kinds wished for; 6 and above can never meet a wish.
    static bool IsDecoy(int id) { return id >= 6; }
};

TEST_F(WalkingBerries, FourDifferentBerriesAreWishedForOneToThreeOfEach) {
    Start();
    // The wishes are made anew on each visit, so several visits give a bad draw more chances to
    // show.
    for (int visit = 0; visit < 6; ++visit) {
        Do("goto MiniGame16");
        const auto wishes = All<BttnController>();
        ASSERT_EQ(wishes.size(), 4u);
        std::set<int> kinds;
        for (const auto& wish : wishes) {
            kinds.insert(wish->shortInfo.id);
            EXPECT_THAT(wish->counter, testing::AllOf(testing::Ge(1), testing::Le(3)));
            EXPECT_EQ(wish->textCount->text, std::to_string(wish->counter));
        }
        EXPECT_EQ(kinds.size(), 4u);
        EXPECT_THAT(kinds, testing::Each(testing::Lt(6))) << "only berries are wished for";
        EXPECT_EQ(MiniGame2Controller::Instance->FindedElements, 4);
    }
}

TEST_F(WalkingBerries, AWishTappedIsKnownToItsList) {
    Start("MiniGame16");
    for (const auto& wish : All<BttnController>()) Tap(wish->mainButton);
    EXPECT_EQ(Count("has no sticker"), 0);
}

TEST_F(WalkingBerries, AWantedBerryIsCountedOnArrivalAndEatenAtTheBite) {
    Start("MiniGame16");
    const Ref<ObjectController> berry = Next([](int id) { return Wanted(id) > 0; });
    // Id and count are copied now, because the berry is gone by the time they are compared last.
    const int id = berry->shortInfo.id;
    const int before = Wanted(id);

    Tap(berry);
    Tap(berry); // a second tap changes nothing
    WaitUntil([&] { return Walker()->berry == berry; }, 5);
    // The counter falls once, on arrival in the hand: a wish for 3 shows 2 here, and must still
    // show 2 after the bite.
    EXPECT_EQ(Wanted(id), before - 1);
    EXPECT_EQ(Count("HandIsFull"), 1);

    WaitUntil([&] { return !berry; }, 3);
    EXPECT_FALSE(Walker()->berry);
    EXPECT_EQ(Wanted(id), before - 1);
    WaitUntil([&] { return Walker()->animator->skeleton->state().current(1)->name() == "Walk"; }, 3);
    EXPECT_TRUE(Walker()->isMoved);
}

TEST_F(WalkingBerries, WhatIsNotWantedIsThrownFiveUnitsBackInHalfASecond) {
    Start("MiniGame16");
    // Something that is no berry, and then a berry of a wish already met.
    std::vector<std::function<bool(int)>> unwanted{IsDecoy};
    const auto wish = All<BttnController>().front();
    // Counts down a copy, since each feeding lowers the counter itself: a wish for 3 takes three
    // berries and ends at 0.
    for (int left = wish->counter; left > 0; --left) Feed([&](int id) { return id == wish->shortInfo.id; });
    // The hand must be empty before the next object comes, because an arrival sends away what is
    // held.
    WaitUntil([&] { return !Walker()->berry; }, 3);
    unwanted.emplace_back([&](int id) { return id == wish->shortInfo.id; });

    for (const auto& kind : unwanted) {
        const int wanted = Wanted(wish->shortInfo.id);
        const Ref<ObjectController> object = Feed(kind);
        WaitUntil([&] { return !Walker()->berry; }, 3);
        EXPECT_EQ(object->node().parent(), nullptr) << "out of the hand";
        // Taken as soon as the hand is empty, so that it marks the start of the throw.
        const float from = object->node().position().x;
        Wait(0.25f);
        // Five units in half a second are 10 a second, so a quarter of a second puts the object
        // 2.5 further left. At 0.55 seconds, after the next wait, the throw is over and the object
        // gone.
        EXPECT_NEAR(object->node().position().x, from - 2.5f, 0.15f);
        Wait(0.3f);
        EXPECT_FALSE(object) << "gone once it has been thrown";
        EXPECT_EQ(Wanted(wish->shortInfo.id), wanted);
    }
}

TEST_F(WalkingBerries, TheEndPanelOpensAsTheLastWishIsMetAndHeEatsUnderIt) {
    Start("MiniGame16");
    const auto panel = The<UIPanel>();
    const auto left = [] {
        int count = 0;
        for (const auto& wish : All<BttnController>()) count += wish->counter;
        return count;
    };
    while (left() > 0) {
        EXPECT_FALSE(panel->isShown());
        int kind = -1;
        for (const auto& wish : All<BttnController>())
            if (wish->counter > 0) kind = wish->shortInfo.id;
        const auto berry = Feed([&](int id) { return id == kind; });
        // After the last berry there is no wait, as the panel has to be seen open while that berry
        // is still in the hand.
        if (left() > 0) WaitUntil([&] { return !berry; }, 3);
    }
    EXPECT_TRUE(panel->isShown());
    const Ref<ObjectController> last = Walker()->berry;
    EXPECT_TRUE(last) << "the last berry is still in his hand";
    WaitUntil([&] { return !last; }, 3);
    EXPECT_TRUE(Walker()->isMoved);
}

TEST_F(WalkingBerries, AnObjectThatArrivesWhileAnotherIsHeldSendsItAway) {
    Start("MiniGame16");
    const Ref<Node> hand = NodeAt("Walker/Pimlo/HandL");
    // Distance to the hand in the plane, leaving depth out.
    const auto way = [&](const Ref<ObjectController>& object) {
        return glm::length(Vec2(object->node().position()) - Vec2(hand->position()));
    };
    // Two that reach the hand close together, long before the first could be thrown away.
    std::vector<Ref<ObjectController>> pair;
    // Looks for two different decoys whose distances to the hand differ by less than 2, and keeps
    // them in the same poll. Decoys leave the wishes alone, so the game cannot end meanwhile.
    WaitUntil([&] {
        const auto decoys = InSight(IsDecoy);
        for (const auto& one : decoys)
            for (const auto& other : decoys)
                if (one != other && std::abs(way(one) - way(other)) < 2) return pair = {one, other}, true;
        return false;
    });
    Tap(pair[0]);
    Tap(pair[1]);
    // An object already gone counts as at rest; the test for it must come before isMoving is
    // asked.
    WaitUntil([&] { return std::ranges::none_of(pair, [](const auto& each) { return each && each->isMoving(); }); }, 5);
    // Exactly one is left, but either may be the one, since the order of arrival is not fixed by
    // the order of the taps.
    EXPECT_EQ(std::ranges::count_if(pair, [](const auto& each) { return bool(each); }), 1) << "the first has gone";

    Wait(3);
    EXPECT_FALSE(pair[0]);
    EXPECT_FALSE(pair[1]);
    EXPECT_EQ(hand->childCount(), 0);
}

TEST_F(WalkingBerries, TwentyRoundsOfTheLaneWithRapidTappingLeaveNoGaps) {
    Start("MiniGame16");
    const auto lane = The<RespawnBackground>();
    const auto spawnPoints = All<SpawnPoint>();
    ASSERT_EQ(spawnPoints.size(), 30u);
    std::set<int> kinds;
    // The kinds that the spawn points can offer, taken from the first entry of each; compared at
    // the end with what really lies on the lane.
    for (const auto& point : spawnPoints) kinds.insert(point->bg.objects.at(0).id);

    const Ref<Node> first = lane->backgroundTemplate.front();
    int recycled = 0;
    float firstX = first->position().x;
    while (recycled < 20) {
        // Everything that would not end the game, as fast as it comes.
        // A tap takes frames, in which one of them may have been thrown away and gone.
        for (const auto& object : InSight([](int id) { return Wanted(id) == 0; }))
            if (object) Tap(object);
        Wait(0.3f);
        std::vector<float> row;
        for (const auto& background : lane->backgroundTemplate) row.push_back(background->position().x);
        // Neighbours must lie one offsetX apart; more would show a gap, less an overlap.
        for (std::size_t i = 1; i < row.size(); ++i) ASSERT_FLOAT_EQ(row[i] - row[i - 1], lane->offsetX);
        // The view, 4 ahead of him and at most 11.1 to each side, stays on the lane, whatever he holds.
        const float walker = Walker()->node().position().x;
        // Positions are the middles of the stretches, so half an offsetX leads to the outer edge.
        // With the walker at 100 the view runs from 92.9 to 115.1, and the lane must cover both
        // ends.
        ASSERT_LE(row.front() - lane->offsetX / 2, walker + 4 - 11.1f);
        ASSERT_GE(row.back() + lane->offsetX / 2, walker + 4 + 11.1f);
        // When the first stretch goes round to the back, the next one becomes the front and the x
        // read here jumps; that is how a round is counted.
        if (lane->backgroundTemplate.front()->position().x != firstX) {
            firstX = lane->backgroundTemplate.front()->position().x;
            ++recycled;
            // The stretch that went round is whole again, with things in new places where it was emptied.
            const auto back = lane->backgroundTemplate.back()->Get<BGController>();
            for (const auto& point : back->SpwanPoints) {
                ASSERT_TRUE(point->objectController);
                EXPECT_FALSE(point->objectController->focus);
                EXPECT_EQ(point->objectController->node().parent(), Ref<Node>(point->node()));
            }
        }
    }
    EXPECT_FALSE(The<UIPanel>()->isShown());
    EXPECT_LE(NodeAt("Walker/Pimlo/HandL")->childCount(), 1);
    // Beyond one object for each of the 30 points, 8 more may exist for those held or in flight; a
    // higher number would mean that objects pile up.
    EXPECT_LE(All<ObjectController>().size(), spawnPoints.size() + 8) << "what was thrown or eaten is gone";

    std::set<int> seen;
    for (const auto& point : spawnPoints)
        if (point->objectController) seen.insert(point->objectController->shortInfo.id); // one may be in his hand
    EXPECT_EQ(seen, kinds);
}
}

namespace {

TEST_F(WalkingBerries, AStopPointThatHasGoneRoundIsHeardAgain) {
    Start("MiniGame16");
    // A lane of one stretch: each time round he comes to the same stop point, now further on.
    const auto lane = The<RespawnBackground>();
    // The second, whose stop point lies ahead of him.
    const Ref<Node> only = lane->backgroundTemplate.at(1);
    for (const Ref<Node>& other : lane->backgroundTemplate)
        if (other != only) other->SetActive(false);
    // The others are switched off before they leave the list, as they could no longer be reached
    // through it afterwards.
    lane->backgroundTemplate = {only};
    std::vector<float> places{only->position().x};
    // Ends at four places, which is three trips round, or gives up after 500 steps of a tenth of a
    // second. A stop point heard only once would leave the list too short.
    for (int step = 0; step < 500 && places.size() < 4; ++step) {
        Wait(0.1f);
        if (only->position().x != places.back()) places.push_back(only->position().x);
    }
    ASSERT_EQ(places.size(), 4u);
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_FLOAT_EQ(places[i] - places[i - 1], lane->offsetX);
}

TEST_F(WalkingBerries, PimlosFeetKeepTheirPlacesOnTheLane) {
    Start("MiniGame16");
    Wait(1);
    const auto feet = Testing::Footing::Watch(*driver, 4);
    ASSERT_EQ(feet.size(), 1u);
    EXPECT_GT(feet[0].planted, 1);
    EXPECT_LT(feet[0].slide, 0.05f);
}

}
