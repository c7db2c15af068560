/*
 * Checks when the request for a rating opens, what each way out of it stores in Preferences, and
 * whether a link is opened. Returning from the added scene Hall to Levels is what raises the
 * count, so the tests go to and fro between the two. How far the count got is read from the game's
 * log with Count.
 */
#include "drive/game_facts.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/warning_panel.h"
#include "rateme/rate_me_module.h"
#include "rateme/rate_me_offer.h"
#include "support/game/game_test.h"

using namespace testing;
using Engine::Preferences;
using RateMePlugin::RateMeModule;
using Zelk::SceneManagement::SceneLoaderBase;

namespace {

class RateMe : public Testing::GameTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        // Otherwise the driver would close the dialog by itself before a test could answer it.
        driver->answersRatingRequests = false;
        // A stand-in for a game: leaving it counts.
        AddContent("Hall.scene.yaml", "nodes:\n  - {name: Floor}\n");
        // Links are gathered here so that a test can tell a rating that opens one from an answer
        // that does not.
        Engine::Device::OnUrlOpened.Add(this, [this](const std::string& url) { opened.push_back(url); });
    }

    /// Leaves for the scene as a button would, and waits for wherever the game goes instead.
    void Leave(const std::string& target, const std::string& arrival) {
        SceneLoaderBase::SwitchToScene(target);
        WaitForScene(arrival);
    }

    /// The counts 2 and 3 of a run: the dialog opens on the way to the list.
    void ReachTheDialog() {
        // The start has already counted 1. The first return to Levels makes it 2 and goes through,
        // and the second makes it 3, so RateMeScene comes up in place of Levels.
        Leave("Hall", "Hall");
        Leave("Levels", "Levels");
        Leave("Hall", "Hall");
        Leave("Levels", "RateMeScene");
    }

    static ::Ref<::Node> Star(int number) { return NodeAt(fmt::format("Stars/Slot {}/Star", number)); }
    static float AlphaOf(int number) { return Star(number)->Get<Engine::Image>()->color.a; }

    std::vector<std::string> opened;
};

TEST_F(RateMe, TheDialogOpensOnTheThirdCountAndGoesOnWhereTheChildWasGoing) {
    ReachTheDialog();
    EXPECT_EQ(Count("RateMeOffer count:"), 3) << "the start, and two games left";
    EXPECT_THAT(NodeAt("Request")->Get<Engine::Text>()->text, HasSubstr("Do you like our game?"));
    EXPECT_EQ(Count("sound VOICE rateme_English"), 1);
    EXPECT_FALSE(NodeAt("Rate")->Get<Engine::Button>()->interactable) << "until a star is chosen";
    EXPECT_THAT(NodeAt("Dialog")->Get<Engine::Image>()->color.a, FloatEq(100.f / 255)) << "the dimming has faded in";

    Do("key escape; wait 1");
    EXPECT_EQ(sceneName(), "RateMeScene") << "the back key would skip the offer's end";

    Tap(NodeAt("Close"));
    // Levels is where the interrupted switch was heading, and closing the dialog resumes it.
    WaitForScene("Levels");
    EXPECT_EQ(Preferences::GetInt(RateMeModule::closed_var), 1);
}

TEST_F(RateMe, NothingCountsForAMinuteAfterwardsAndTheSixthIsTheLast) {
    ReachTheDialog();
    Tap(NodeAt("Close"));
    WaitForScene("Levels");
    // Two more returns would make 5 if they counted, but the log still has three count lines.
    for (int i = 0; i < 2; ++i) {
        Leave("Hall", "Hall");
        Leave("Levels", "Levels");
    }
    EXPECT_EQ(Count("RateMeOffer count:"), 3) << "within 65 s of game time";

    // The pause runs from the dialog, not from the last count: once it is over, three quick
    // returns count as 4, 5 and 6, and the sixth opens the dialog again.
    Wait(65);
    Leave("Hall", "Hall");
    Leave("Levels", "Levels");
    Leave("Hall", "Hall");
    Leave("Levels", "Levels");
    Leave("Hall", "Hall");
    Leave("Levels", "RateMeScene");
    EXPECT_EQ(Count("RateMeOffer count: 6"), 1);
    Tap(NodeAt("Close"));
    WaitForScene("Levels");

    Wait(66);
    for (int i = 0; i < 3; ++i) {
        Leave("Hall", "Hall");
        Leave("Levels", "Levels");
    }
    // Counting goes on through 7, 8 and 9, yet Leave reaches Levels each time, and the stored
    // number of closings stays at 2.
    EXPECT_EQ(Count("RateMeOffer count: 9"), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::closed_var), 2);
}

TEST_F(RateMe, APositiveStarRatesASecondLater) {
    ReachTheDialog();
    Tap(Star(4));
    EXPECT_THAT((std::vector{AlphaOf(1), AlphaOf(4), AlphaOf(5)}), ElementsAre(1.f, 1.f, FloatEq(100.f / 255)));
    EXPECT_TRUE(NodeAt("Rate")->Get<Engine::Button>()->interactable);
    // Stops just short of the second, to show that the link does not open at once.
    Wait(0.9f);
    EXPECT_THAT(opened, IsEmpty());
    WaitForScene("Levels");
    EXPECT_THAT(opened, ElementsAre(StartsWith("market://details?id=com.bramlo.pimlo&referrer=")));
    EXPECT_EQ(Preferences::GetInt(RateMeModule::positive_var), 1);
}

// Star 2 only makes a choice here, and the Rate button hands it in. The answer is stored but no
// link is opened.
TEST_F(RateMe, ANegativeStarAndTheRateButtonCountANegativeAnswer) {
    ReachTheDialog();
    Tap(Star(2));
    Tap(NodeAt("Rate"));
    WaitForScene("Levels");
    EXPECT_EQ(Preferences::GetInt(RateMeModule::negative_var), 1);
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RateMe, ClosingStopsAnEarlierPositiveStarsRating) {
    ReachTheDialog();
    Tap(Star(5));
    Tap(Star(1));
    Tap(NodeAt("Close"));
    WaitForScene("Levels");
    // Outlasts the one-second delay of star 5, so a rating that was still pending would show up in
    // the checks below.
    Wait(2);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::closed_var), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::negative_var), 0) << "one showing is stored once";
    // One arrival comes from ReachTheDialog and one from closing. Going on twice would make it 3.
    EXPECT_EQ(Count("scene Levels"), 2) << "and goes on once";
}

// Star 2 does not call off the rating that star 5 started. When the delay ends, the star chosen by
// then decides, so the answer is negative without a tap on Rate.
TEST_F(RateMe, ANegativeStarAfterAPositiveOneIsRatedByThePendingRating) {
    ReachTheDialog();
    Tap(Star(5));
    Tap(Star(2));
    WaitForScene("Levels");
    EXPECT_EQ(Preferences::GetInt(RateMeModule::negative_var), 1);
    EXPECT_THAT(opened, IsEmpty());
}

// Closing normally stores a closing, but with a positive star chosen it stores the positive answer
// instead and opens the link once.
TEST_F(RateMe, ClosingWithAPositiveStarPendingRatesPositively) {
    ReachTheDialog();
    Tap(Star(5));
    Tap(NodeAt("Close"));
    WaitForScene("Levels");
    EXPECT_EQ(Preferences::GetInt(RateMeModule::positive_var), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::closed_var), 0);
    EXPECT_THAT(opened, SizeIs(1));
}

// A device language, with the start of the request and the name of the voice clip expected for it.
struct Spoken {
    std::string language;
    std::string beginning;
    std::string clip;
};

class RateMeLanguage : public Testing::GameTest, public WithParamInterface<Spoken> {
protected:
    void SetUp() override {
        // Set ahead of Start so that the game comes up in this language.
        options.language = GetParam().language;
        Start("MainMenu");
    }
};

TEST_P(RateMeLanguage, TheRequestIsInTheDevicesLanguageWithRussianForItsNeighbours) {
    EXPECT_THAT(RateMeModule::GetLocalisedText(), StartsWith(GetParam().beginning));
    EXPECT_EQ(RateMeModule::GetLocalisedAudio()->name(), GetParam().clip);
}

// Ukrainian shares the Russian text and clip, and French shows the fallback to English.
INSTANTIATE_TEST_SUITE_P(Languages, RateMeLanguage,
                         Values(Spoken{"English", "Do you like", "rateme_English"},
                                Spoken{"Russian", "Вам нравится", "rateme_Russian"},
                                Spoken{"Ukrainian", "Вам нравится", "rateme_Russian"},
                                Spoken{"French", "Do you like", "rateme_English"}));

class RateMeWithAds : public RateMe {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game.
        options.testAds = true;
        RateMe::SetUp();
        Wait(6); // until the ads manager is there
    }

    /// Leaves, or with no target waits for the way on, closing whatever ad comes; answers how many came.
    int LeaveThroughAds(const std::string& target, const std::string& arrival) {
        if (!target.empty()) SceneLoaderBase::SwitchToScene(target);
        int ads = 0;
        // The condition also acts: a poll that finds the close button counts an ad and taps it.
        // Arrival alone is not enough to finish, as an ad may still come while the scene is
        // changing.
        WaitUntil([&] {
            if (const auto close = Engine::World::FindNode("Close Ad")) {
                ++ads;
                Tap(close);
            }
            return sceneName() == arrival && !Drive::Game::IsChangingScene();
        });
        return ads;
    }
};

TEST_F(RateMeWithAds, NoAdComesBeforeOrAfterTheDialog) {
    EXPECT_EQ(LeaveThroughAds("Hall", "Hall"), 0);
    EXPECT_EQ(LeaveThroughAds("Levels", "Levels"), 1) << "an interstitial on leaving a game";
    // The result is ignored, since this step merely leads to the third count.
    LeaveThroughAds("Hall", "Hall");
    EXPECT_EQ(LeaveThroughAds("Levels", "RateMeScene"), 0);
    Tap(NodeAt("Close"));
    // The tap on Close has already begun the change of scene, so the empty target just waits.
    EXPECT_EQ(LeaveThroughAds("", "Levels"), 0) << "nor on the way on from the dialog";
}

// The replacement scene has no stars at all, so Rate must be usable from the start. It is added
// before ReachTheDialog, which is what loads it.
TEST_F(RateMe, ARateButtonThatIgnoresStarsAlwaysRatesPositively) {
    AddContent("RateMeScene.scene.yaml", R"(
using: [RateMePlugin]
nodes:
  - {name: Main Camera, position: [0, 0, -10], Camera: {size: 5}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Dialog
        RectTransform: {stretch: true}
        Image: {color: "#00000000"}
        PanelScript: {}
        children:
          - {name: Rate, RectTransform: {sizeDelta: [300, 300]}, Image: {}, Button: {}, RateButtonScript: {ignoreStars: true}}
)");
    ReachTheDialog();
    EXPECT_TRUE(NodeAt("Rate")->Get<Engine::Button>()->interactable);
    Tap(NodeAt("Rate"));
    WaitForScene("Levels");
    EXPECT_EQ(Preferences::GetInt(RateMeModule::positive_var), 1);
    EXPECT_THAT(opened, SizeIs(1));
}

TEST_F(RateMe, TheRunnerClosesTheRequestOnTheWayAsAParentWould) {
    driver->answersRatingRequests = true;
    Leave("Hall", "Hall");
    Leave("Levels", "Levels");
    Leave("Hall", "Hall");
    // This is the third count, so the dialog does open, but the driver closes it and the wait for
    // Levels still succeeds.
    Leave("Levels", "Levels");
    EXPECT_EQ(Count("closes the request for a rating"), 1);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::closed_var), 1);
}

TEST_F(RateMe, TheHiddenMenuIsToldTheOffersRule) {
    std::string text;
    RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
    EXPECT_EQ(text, "Rate Me after: <b>Levels </b>scenes. With interval: <b>65</b> sec\n");
    Engine::Device::SetPlatform(Engine::Platform::LinuxPlayer);
    // Emptied so that the second check sees just the line for the other platform, where there is
    // no offer.
    text.clear();
    RateMePlugin::RataMeBaseOffer::AddRateMeInfoToHiddenMenu(text);
    EXPECT_EQ(text, "Rate Me is <b>disabled!</b>\n");
}

}
