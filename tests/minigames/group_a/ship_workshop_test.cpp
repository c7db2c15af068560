#include "audio/audio_controller.h"
#include "minigames/group_a/ship_workshop/game_manager.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"
#include "minigames/group_a/ship_workshop/prompts.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/game_test.h"
#include "toolkit/finger/finger.h"

using namespace Orbek::MiniGame13;
using Orbek::DragNDrop3SManager;

namespace {

const Flag none(ItemSize::None, ItemColor::None);
/// A big red hull with a blue, a green and a white flag.
const ShipTemplate bigRed{ItemSize::Big,
                          ItemColor::Red,
                          {ItemSize::Small, ItemColor::Blue},
                          {ItemSize::Big, ItemColor::Green},
                          {ItemSize::Small, ItemColor::White}};
/// A small green hull with a red and an orange flag, and none in the centre.
const ShipTemplate smallGreen{
    ItemSize::Small, ItemColor::Green, {ItemSize::Small, ItemColor::Red}, none, {ItemSize::Small, ItemColor::Orange}};

class ShipWorkshop : public Testing::GameTest {
protected:
    /// Starts the game and puts this ship on the bench in place of the one drawn.
    void StartWith(const ShipTemplate& ship) {
        Start("MiniGame13");
        WaitUntil([] { return The<ShipBuilder>()->Building() != nullptr; });
        The<ShipBuilder>()->SetTargetTemplate(ship);
    }

    /// Puts the small green ship on the bench and drops its three parts where they belong.
    void BuildSmallGreen() {
        StartWith(smallGreen);
        Drop({ItemSize::Small, ItemColor::Green}, TargetObject::TargetType::Ship);
        Drop({ItemSize::Small, ItemColor::Red}, TargetObject::TargetType::Flag);
        Drop({ItemSize::Small, ItemColor::Orange}, TargetObject::TargetType::Flag);
    }

    static Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> Cloud() {
        return NodeAt("Pimlo Cloud")->Get<Project::Shared::CloudPrompt::AniCloudPromptVisibility>();
    }

    static const ShipBuilding& Building() { return *The<ShipBuilder>()->Building(); }

    static Ref<TargetObject> Target(TargetObject::TargetType type) {
        for (const auto& each : All<TargetObject>())
            if (each->Type == type) return each;
        return nullptr;
    }

    /// Waits until a paper can be picked up, scrolls it into reach, and carries it to the character by touch.
    void Drop(Flag paper, TargetObject::TargetType to) {
        const auto panel = The<ScrollViewCustom>();
        WaitUntil([&] { return panel->IsShown() && DragNDrop3SManager::IsActive; });
        Ref<Leaf> leaf;
        for (const auto& each : panel->Leaves())
            if (each->Size() == paper.Size && each->Color() == paper.Color) leaf = each;
        ASSERT_TRUE(leaf);
        const Vec2 area = panel->Area()->node().position();
        for (int swipes = 0; std::abs(leaf->node().position().x - area.x) > 6.3f && swipes < 8; ++swipes) {
            const float side = leaf->node().position().x > area.x ? 1.f : -1.f;
            Drag(Drive::Spot(area + Vec2(side * 4.5f, 0)), Drive::Spot(area - Vec2(side * 4.5f, 0)), 0.7f);
            Wait(1.2f);
        }
        const Vec2 start = Drive::Spot(leaf).pixels();
        const Vec2 lifted = start - Vec2(0, 90);
        const Vec2 end = Drive::Spot(Target(to)).pixels();
        auto& hands = driver->hands;
        hands.Down(start);
        Wait(0.05f);
        hands.Slide([=] { return lifted; }, 0.25f);
        hands.Slide([=] { return end; }, 0.7f);
        Wait(0.35f);
        hands.Up();
        Wait(0.1f);
    }
};

TEST_F(ShipWorkshop, FourteenPapersBigFirstAndAStripThatDimsWhileAPartIsMade) {
    StartWith(bigRed);
    const auto& leaves = The<ScrollViewCustom>()->Leaves();
    ASSERT_EQ(leaves.size(), 14u);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        EXPECT_EQ(leaves[i]->Size(), i % 2 == 0 ? ItemSize::Big : ItemSize::Small);
        EXPECT_EQ(leaves[i]->Color(), static_cast<ItemColor>(i / 2));
    }

    Drop({ItemSize::Big, ItemColor::Red}, TargetObject::TargetType::Ship);
    EXPECT_FALSE(DragNDrop3SManager::IsActive);
    Wait(0.5f);
    const Ref<Node> dimmer = NodeAt("Canvas/Papers/Dimmer");
    EXPECT_NEAR(dimmer->Get<Engine::Image>()->color.a, 0.2f, 0.01f);
    // The flag pictures come a second after the drop; the strip is free again once the hull is made.
    const float switched = WaitUntil([this] { return Count("Change to flag sprite") == 1; });
    EXPECT_NEAR(switched, 0.6f, 0.2f);
    WaitUntil([] { return DragNDrop3SManager::IsActive; });
    EXPECT_TRUE(Building().IsBody);
    EXPECT_FALSE(dimmer->isActive());
}

TEST_F(ShipWorkshop, EveryPictureInTheCloudsIsCentredOnItsPlaceInTheRoulette) {
    Start("MiniGame13");
    for (const char* cloud : {"Pimlo Cloud", "Tavik Cloud"}) {
        auto& items = NodeAt(cloud)->Get<SwipingRoulette13>()->RouletteItems();
        WaitUntil([&] { return !items.empty(); }, 5);
        ASSERT_EQ(items.size(), 14u) << cloud;
        for (const auto& item : items) {
            const Vec2 drawn = item->GetSpriteRenderer()->bounds().center();
            const Vec2 place = item->GetTransform()->position();
            EXPECT_NEAR(drawn.y, place.y, 0.01f) << cloud << ": " << item->GetTransform()->name;
            EXPECT_NEAR(drawn.x, place.x, 0.01f) << cloud << ": " << item->GetTransform()->name;
        }
    }
}

TEST_F(ShipWorkshop, ABigShipTakesFourPartsAndRingsThreeBellsWhileWrongPapersAreThrownAway) {
    StartWith({ItemSize::Big,
               ItemColor::Ultramarine,
               {ItemSize::Small, ItemColor::Blue},
               {ItemSize::Big, ItemColor::Yellow},
               {ItemSize::Small, ItemColor::Blue}});
    using enum TargetObject::TargetType;

    // A flag before the hull, and a hull of the right colour but the wrong size.
    Drop({ItemSize::Small, ItemColor::Blue}, Flag);
    Drop({ItemSize::Small, ItemColor::Ultramarine}, Ship);
    Drop({ItemSize::Big, ItemColor::Ultramarine}, Ship);
    // A big paper for a side flag, and the right colour for the centre but too small.
    Drop({ItemSize::Big, ItemColor::Blue}, Flag);
    Drop({ItemSize::Small, ItemColor::Blue}, Flag);
    Drop({ItemSize::Small, ItemColor::Yellow}, Flag);
    Drop({ItemSize::Big, ItemColor::Yellow}, Flag);
    EXPECT_FALSE(Building().IsRightFlag);
    Drop({ItemSize::Small, ItemColor::Blue}, Flag);
    WaitUntil([this] { return Count("Bonus stars count: 1") == 1; });
    Wait(2);

    // Each drop, and once more for each paper that Tavik takes once the hull is made.
    EXPECT_EQ(Count("sound FX flazhok making"), 8 + 5);
    for (const char* bell : {"star bell 1", "star bell 2", "star bell 3"}) EXPECT_EQ(Count(bell), 1) << bell;
    EXPECT_EQ(Count("star bell 4"), 0);
    // The next ship comes on once this one has sailed, and its hull is asked for again.
    WaitUntil([this] { return Count("Ship template") == 2; });
    EXPECT_FALSE(Building().IsBody);
    const auto cloud = Cloud();
    WaitUntil([&] { return cloud->isVisible(); }, 3);
    EXPECT_TRUE(cloud->isVisible());
}

TEST_F(ShipWorkshop, ASmallShipNeedsNoCentralFlagAndItsBellsStartAgainAtOne) {
    BuildSmallGreen();
    WaitUntil([this] { return Count("Bonus stars count: 1") == 1; });
    Wait(2);
    EXPECT_EQ(Count("star bell 1"), 1);
    EXPECT_EQ(Count("star bell 2"), 1);
    EXPECT_EQ(Count("star bell 3"), 0);
}

TEST_F(ShipWorkshop, ATimeOutDuringTheLastFoldShowsOnePanelAndSendsNoShip) {
    BuildSmallGreen();
    Orbek::AnalogTimer::TimeOut();
    // The end panel's stars are taken from the count as it stands when the panel opens.
    WaitUntil([] { return The<UIPanel>()->isShown(); }, 3);
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 2);
    Wait(8);
    EXPECT_EQ(Count("Bonus stars count"), 0);
    EXPECT_EQ(Count("sound FX water"), 0);
    EXPECT_EQ(Count("Ship template"), 1);
    EXPECT_TRUE(The<UIPanel>()->isShown());
    EXPECT_EQ(Count("finish 2"), 1);
}

TEST_F(ShipWorkshop, LeavingInTheMiddleOfAFoldLeavesThePapersDraggable) {
    StartWith(bigRed);
    Drop({ItemSize::Small, ItemColor::Red}, TargetObject::TargetType::Ship);
    ASSERT_FALSE(DragNDrop3SManager::IsActive);
    Tap(NodeAt("Back"));
    WaitForScene("Levels");
    EXPECT_TRUE(DragNDrop3SManager::IsActive);
    Do("goto MiniGame13; play");
    EXPECT_EQ(Count("won MiniGame13"), 1);
}

TEST_F(ShipWorkshop, ASmallPaperAndItsDraggedPictureAreSixTenthsOfItsModesSize) {
    StartWith(bigRed);
    const auto& leaves = The<ScrollViewCustom>()->Leaves();
    const auto width = [](const Ref<Leaf>& leaf) { return leaf->ImageRectTransform()->screenRect().width(); };
    const auto dragged = [](const Ref<Leaf>& leaf) { return leaf->MovableSpriteRenderer()->bounds().width(); };
    const auto native = [](const Asset<Engine::Sprite>& sprite) { return sprite->nativeSize().x; };
    // Of each mode: the big and the small image's x scale, and the big paper's own scale (a small one's is 1).
    struct Mode {
        const char* name;
        float bigImage, smallImage, bigPaper;
        Asset<Engine::Sprite> (*big)(const Leaf&);
        Asset<Engine::Sprite> (*small)(const Leaf&);
    };
    const Mode modes[] = {
        {"ship", 1.3f, 1.5f, 0.4f, [](const Leaf& l) { return l.ShipSprite(); },
         [](const Leaf& l) { return l.ShipSpriteSmall(); }},
        {"flag", 1, 0.9f, 0.6f, [](const Leaf& l) { return l.FlagSprite(); },
         [](const Leaf& l) { return l.FlagSpriteSmall(); }},
    };
    for (const Mode& mode : modes) {
        if (mode.name == std::string("flag")) ShipBuilder::ChangeMovableSpriteToFlag();
        Wait(0.1f);
        for (std::size_t i = 0; i + 1 < leaves.size(); i += 2) {
            const Ref<Leaf>& big = leaves[i];
            const Ref<Leaf>& small = leaves[i + 1];
            const float bigNative = native(mode.big(*big)), smallNative = native(mode.small(*small));
            // The small one's item is shrunk and the mode sets its paper to 1: the two multiply.
            EXPECT_NEAR(width(small) / width(big),
                        smallNative * mode.smallImage * ScrollViewCustom::SmallLeafSize /
                            (bigNative * mode.bigImage * mode.bigPaper),
                        1e-3f)
                << mode.name << " " << i;
            EXPECT_NEAR(dragged(small) / dragged(big),
                        smallNative * ScrollViewCustom::SmallLeafSize / (bigNative * mode.bigPaper), 1e-3f)
                << mode.name << " " << i;
        }
    }
}

TEST_F(ShipWorkshop, MissionsHaveTheShapeOfAShipAndAvoidFinishedOnes) {
    Start("MiniGame13");
    const auto missions = The<MiniGame13MissionManager>();
    for (int i = 0; i < 300; ++i) {
        const ShipTemplate ship = missions->GetRandomShip(10);
        ASSERT_NE(ship.Size, ItemSize::None);
        ASSERT_NE(ship.Color, ItemColor::None);
        EXPECT_EQ(ship.LeftFlag.Size, ItemSize::Small);
        EXPECT_EQ(ship.RightFlag.Size, ItemSize::Small);
        EXPECT_NE(ship.LeftFlag.Color, ItemColor::None);
        if (ship.Size == ItemSize::Big)
            EXPECT_EQ(ship.CentralFlag.Size, ItemSize::Big);
        else
            EXPECT_EQ(ship.CentralFlag, none);
    }
    EXPECT_EQ(missions->NumberOfShipsToFinish(), 3);

    // The next mission, from a known chance, is built: it is finished.
    WaitUntil([] { return The<ShipBuilder>()->Building() != nullptr; });
    constexpr std::uint64_t seed = 7;
    Engine::Random::Seed(seed);
    ShipBuilder::TestDriveFinished();
    const ShipTemplate finished = Building().TargetTemplate;
    ShipBuilder::ShipIsBuilt();
    ASSERT_EQ(missions->BuiltShips().size(), 1u);
    ASSERT_TRUE(missions->BuiltShips().front().SameShip(finished));

    // The same chance draws it first again: it is drawn anew, but a last draw stands even when it repeats.
    Engine::Random::Seed(seed);
    EXPECT_FALSE(missions->GetRandomShip(10).SameShip(finished));
    Engine::Random::Seed(seed);
    EXPECT_FALSE(missions->GetRandomShip(2).SameShip(finished));
    Engine::Random::Seed(seed);
    EXPECT_TRUE(missions->GetRandomShip(1).SameShip(finished));
}

TEST_F(ShipWorkshop, PimlosCloudSpinsToTheHullWantedAndAFingerShowsTheMoveSixSecondsLater) {
    Start("MiniGame13");
    WaitUntil([] { return The<ShipBuilder>()->Building() != nullptr; });
    const ShipTemplate wanted = Building().TargetTemplate;
    const auto cloud = Cloud();
    const auto roulette = NodeAt("Pimlo Cloud")->Get<SwipingRouletteShips>();
    EXPECT_FALSE(roulette->IsTwistTo(wanted.Size, wanted.Color));
    WaitUntil([&] { return cloud->isVisible(); }, 2);
    EXPECT_NEAR(TimesOf("sound FX idea").at(0) - TimesOf("Ship template").at(0), 0.4f, 0.05f);
    WaitUntil([&] { return roulette->IsTwistTo(wanted.Size, wanted.Color); }, 8);
    EXPECT_FALSE(The<Zelk_Tutorials::Finger>());
    // The hint is counted from the moment the cloud has opened and asked.
    WaitUntil([] { return The<Zelk_Tutorials::Finger>() != nullptr; }, 8);
    EXPECT_TRUE(The<Zelk_Tutorials::Finger>());
}

TEST_F(ShipWorkshop, FarShipsSetOffAtZeroTenAndFortySecondsAndNoneWhenAllAreOut) {
    Start("MiniGame13");
    const auto sailing = [] {
        int count = 0;
        for (const char* ship : {"Red", "Green", "Ultramarine", "Yellow"})
            count += Engine::World::FindNode(fmt::format("Far Ships/Ships/{}", ship)) ? 1 : 0;
        return count;
    };
    Wait(0.5f);
    EXPECT_EQ(sailing(), 1);
    Wait(10);
    EXPECT_EQ(sailing(), 2);
    Wait(30);
    EXPECT_EQ(sailing(), 3);
    // A fourth shares the first path; a fifth finds no ship free, and none is sent.
    const auto far = The<BackgroundShipsFloating>();
    far->SendShipToSail();
    EXPECT_EQ(sailing(), 4);
    far->SendShipToSail();
    EXPECT_EQ(sailing(), 4);
}

TEST_F(ShipWorkshop, InRussianTavikAndPimloMoveTheirMouthsWhileTheyTalk) {
    options.language = "Russian";
    StartWith(smallGreen);
    auto& tavik = *NodeAt("Tavik")->Get<Engine::SkeletonAnimation>();
    auto& pimlo = *NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    ExpectTalking(tavik, "tav-2");
    WaitUntil([] { return AudioController::IsSoundPlaying("pim-15"); }, 1);
    ExpectTalking(pimlo, "pim-15");
    Wait(0.5f);
    EXPECT_FALSE(pimlo.state().current(1));

    Drop({ItemSize::Small, ItemColor::Green}, TargetObject::TargetType::Ship);
    Drop({ItemSize::Small, ItemColor::Red}, TargetObject::TargetType::Flag);
    Drop({ItemSize::Small, ItemColor::Orange}, TargetObject::TargetType::Flag);
    WaitUntil([] { return AudioController::IsSoundPlaying("pim-20"); }, 10);
    ExpectTalking(pimlo, "pim-20");
    WaitUntil([] { return AudioController::IsSoundPlaying("tav-4"); }, 1);
    ExpectTalking(tavik, "tav-4");
    Wait(0.5f);
    EXPECT_FALSE(tavik.state().current(1));
}

/// Builds a small ship in the given language, and answers how many of the four lines were heard.
class ShipWorkshopVoices : public ShipWorkshop, public testing::WithParamInterface<const char*> {};

TEST_P(ShipWorkshopVoices, PlayOnlyInRussianButTheFriendsCheerInAnyLanguage) {
    options.language = GetParam();
    BuildSmallGreen();
    WaitUntil([this] { return Count("Bonus stars count: 1") == 1; });
    Wait(5);
    const int lines = std::string_view(GetParam()) == "Russian" ? 1 : 0;
    for (const char* line : {"VOICE tav-2", "VOICE pim-15", "VOICE pim-20", "VOICE tav-4"})
        EXPECT_EQ(Count(line), lines) << line;
}

INSTANTIATE_TEST_SUITE_P(, ShipWorkshopVoices, testing::Values("Russian", "English"));

}
