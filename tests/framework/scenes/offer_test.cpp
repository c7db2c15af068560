/*
 * Checks how offers take part in a scene switch: which are asked, in what order, and how a detour
 * to an offer's scene leads on to the target. An offer reaches the loader by AddOffer or as a type
 * registered before the loader builds its list. Completing a redirecting offer resumes the
 * suspended switch.
 */
#include "engine/platform/screen.h"
#include "scene_loader_test.h"

namespace {

using namespace Zelk;
using namespace Zelk::SceneManagement;
using namespace Testing;
using Engine::Screen;
using testing::ElementsAre, testing::StartsWith;

using Offers = SceneLoaderTest;

struct WakefulGame final : SleeplessSceneBaseOffer {
    SceneNames ScenesList() const override { return {"Game"}; }
};

struct LostOffer final : RedirectingOffer {
    std::string OfferScene() const override { return "Nowhere"; }
};

struct BrokenOffer final : RedirectingOffer {
    BrokenOffer() { throw std::runtime_error("oops"); }
};

TEST_F(Offers, AreAskedFromTheTopUntilOneRedirectsAndTheTargetIsResumedAfterIt) {
    std::vector<int> asked;
    // The redirecting offer has priority 50, so 500 and 80 are asked before it, and 40 and -300
    // not until it completes.
    for (const int rank : {40, 500, -300, 80})
        ScriptedOffer::Add(rank, [&, rank] { return asked.push_back(rank), OfferReply::Skipped; });
    registry().Extend(InitializeSceneOffer::Of<WakefulGame>()); // Too late: the list exists.
    const auto offer = std::make_shared<RedirectingOffer>();
    Loader::AddOffer(offer);

    Go("Game");
    EXPECT_THAT(asked, ElementsAre(500, 80));
    EXPECT_EQ(scene(), "OfferScene");
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "Game");

    asked.clear();
    // The switch resumes from OfferScene and asks all four. The redirecting offer lists just
    // Levels as a scene to leave, so it doesn't step in again.
    offer->OnComplete();
    Finish();
    EXPECT_THAT(asked, ElementsAre(500, 80, 40, -300));
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Levels");
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
    EXPECT_FALSE(Loader::FindOffer<WakefulGame>());
}

TEST_F(Offers, ComeBackOnlyOnlineToAnotherSceneAndAfterTheirInterval) {
    const auto offer = std::make_shared<RedirectingOffer>();
    Loader::AddOffer(offer);
    Go("Levels");
    EXPECT_EQ(scene(), "Levels");
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    EXPECT_FALSE(offer->CanBeShown("Levels"));
    Engine::Device::SetReachability(Engine::Reachability::CarrierData);

    Go("Game");
    offer->OnComplete();
    // The interval is about 65 seconds, so the wait gets a limit of 70.
    EXPECT_NEAR(RunUntil([&] { return offer->IsDelayShowPassed("Levels"); }, 70), 65.01f, 0.02f);

    Go("OfferScene");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("You can't call transition to OfferScene!")));
}

TEST_F(Offers, RegisteredOnesAreKeptUnlessEmptyOrBroken) {
    // The types must be registered before the first switch, as one added once the list exists
    // isn't taken up.
    registry().Extend(InitializeSceneOffer::Of<BrokenOffer>());
    registry().Extend(InitializeSceneOffer::Of<LostOffer>());
    registry().Extend(InitializeSceneOffer::Of<WakefulGame>());

    Go("Game");
    EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
    Go("Levels");
    EXPECT_EQ(Screen::sleepTimeout(), 60);
    EXPECT_FALSE(Loader::FindOffer<RedirectingOffer>());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SceneLoader ► create offer runtime_error - oops"));
}

TEST_F(Offers, OneThatThrowsOrRemovesOthersDoesNotStopTheTransition) {
    ScriptedOffer::Add(2, []() -> OfferReply { throw std::runtime_error("oops"); });
    // Removes itself and the offer of rank 0 while the loader is going through them; the latter
    // must then not be asked.
    ScriptedOffer::Add(1, [] { return Loader::RemoveOffers<ScriptedOffer>(), OfferReply::Skipped; });
    ScriptedOffer::Add(0, [] {
        ADD_FAILURE() << "asked after its removal";
        return OfferReply::Skipped;
    });

    Go("Game");
    EXPECT_EQ(scene(), "Game");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("SceneLoader ► offer runtime_error - oops"));
}

}
