/*
 * Checks how the scene loader deals with work that has to finish beside a scene. Download stands
 * for work whose share the test sets by hand, Hopeless for work that can't be waited for by its
 * state. Tests hand loadables over, start a switch and look at whether it waits, what the progress
 * views show and whether the work ran.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/loadable_async_operation.h"
#include "scene_loader_test.h"

namespace {

using namespace Zelk;
using namespace Testing;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::SizeIs, testing::StartsWith;

using Loadables = SceneLoaderTest;

/// Takes as long as the test says.
struct Download final : LoadableObject {
    explicit Download(std::string name = "download", std::int64_t bytes = 0) : LoadableObject(std::move(name)) {
        content_length = bytes;
    }

    float progress() const override { return share; }
    Routine GetInstruction() override {
        ++runs;
        // The wait ends at a share of exactly 1, so a download left at 0.9 keeps the loader
        // waiting.
        co_await Until([this] { return share == 1; });
    }

    float share = 0;
    int runs = 0;
};

/// Never becomes done.
struct Hopeless final : ILoadable {
    explicit Hopeless(Routine (*work)()) : work(work) {}

    std::string identifier() const override { return "hopeless"; }
    bool isDone() const override { return false; }
    float progress() const override { return 0; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override { return work(); }
    void Dispose() override {}

    Routine (*work)();
};

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("oops");
}

TEST_F(Loadables, HoldTheTransitionWhileTheViewsFollowTheirSmoothedProgress) {
    const auto done = std::make_shared<Download>("done"), download = std::make_shared<Download>("big", 4096);
    // Disposed of before the switch, it counts as done without being run.
    done->LoadForNextScene().Dispose();
    download->LoadForNextScene();
    download->share = 0.5f;
    const auto shown = [] { return Get<Engine::Image>("Halo")->fillAmount; };

    Loader::SwitchToScene("Game", 0);
    Run(0.5f);
    EXPECT_NEAR(shown(), 0.5f, 0.001f);
    Run(1);
    // The target is the average of the two loadables: (1 + 0.5) / 2 = 0.75. The view moves toward
    // it and stood at 0.5 a second earlier.
    EXPECT_EQ(shown(), 0.75f);
    EXPECT_EQ(Get<Engine::RectTransform>("Way/Bar")->anchorMax(), Vec2(0.75f, 1));
    EXPECT_EQ(Get<Engine::Text>("Percent")->text, "75.0%");
    EXPECT_EQ(Get<Engine::Text>("ServiceMessage/Line")->text, "2/4 Kb Please wait, the update is downloading.");
    EXPECT_EQ(Get<Engine::RectTransform>("ServiceMessage")->pivot(), Vec2(0.5f, 0));

    // The smoothing stops with scaled time, so the view keeps 0.75 although the average rises to
    // 0.95.
    Time::SetScale(0);
    download->share = 0.9f;
    Run(1);
    EXPECT_EQ(shown(), 0.75f);
    EXPECT_EQ(scene(), "Levels");

    download->share = 1;
    Finish();
    EXPECT_EQ(scene(), "Game");
    EXPECT_EQ(done->runs, 0);
    EXPECT_FALSE(NodeAt("ServiceMessage")->isActive());
    EXPECT_FALSE(Loader::FindLoadable<Download>());
}

TEST_F(Loadables, BrokenOnesAreTriedOnceAndTheSceneStillLoads) {
    Loader::AddLoadable(std::make_shared<Hopeless>(&Throw));
    // An empty routine adds no error; the three in the log come from the three uses of Throw.
    // Waiting for a Hopeless to be done would hold the switch for good.
    Loader::AddLoadable(std::make_shared<Hopeless>([] { return Routine(); }));
    std::make_shared<LoadableObject::LoadableEnumerator>(Throw(), "in the transition")->LoadForNextScene();
    std::make_shared<LoadableObject::LoadableEnumerator>(Throw(), "started before it")->LoadOnZeroScene();

    Go("Game");
    EXPECT_EQ(scene(), "Game");
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(3), Each("SceneLoader ► Loadable runtime_error - oops")));
}

TEST_F(Loadables, StartAtOnceExceptInTheStartScene) {
    const auto early = std::make_shared<Download>(), late = std::make_shared<Download>();
    early->LoadOnZeroScene();
    Engine::World::Load("InitScene");
    late->LoadOnZeroScene();
    EXPECT_EQ(early->runs, 1);
    EXPECT_EQ(late->runs, 0);

    late->share = 1;
    Loader::SwitchToScene("Game");
    // The switch has late's full share, but early, started back in Levels, still holds the scene.
    Run(2);
    EXPECT_EQ(scene(), "InitScene");
    early->share = 1;
    Finish();
    // One run apiece: the switch waited for early without starting it again.
    EXPECT_EQ(early->runs + late->runs, 2);

    late->LoadForNextScene();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LoadableObject already loaded")));
}

TEST_F(Loadables, OneTiedToASceneWaitsForItAndThenLeavesTheOffers) {
    const auto download = std::make_shared<Download>();
    // Complete from the start, so running it takes no waiting, and isDone tells whether it was
    // run.
    download->share = 1;
    download->SetNecessaryFor({"Game"});

    Go("MainMenu");
    EXPECT_FALSE(download->isDone());
    Go("Game");
    EXPECT_TRUE(download->isDone());
    Go("Levels");
    EXPECT_FALSE(Loader::FindOffer<Download>());
}

TEST_F(Loadables, AreSkippedOnRequestAndDisposedOfOnRemoval) {
    const auto download = std::make_shared<Download>();
    download->LoadForNextScene();
    // The loadable stays with the loader, unrun, which is why it can still be removed by its
    // identifier below.
    Loader::SwitchToScene("Game").HandleILoadable(false);
    Finish();
    EXPECT_TRUE(Loader::IsResourcesAreWaiting());

    Loader::RemoveLoadable("download");
    EXPECT_TRUE(download->isDone());
    EXPECT_EQ(download->runs, 0);
}

TEST_F(Loadables, AnEngineOperationCanBeOne) {
    const auto operation = Engine::World::LoadAsync("OfferScene", Engine::LoadMode::Additive);
    // Holding activation keeps the operation unfinished, and the switch with it.
    operation->allowActivation = false;
    int calls = 0;
    const auto count = [&] { ++calls; };
    LoadableExtensions::OnComplete(operation, {this, count})->LoadForNextScene();

    Loader::SwitchToScene("Game");
    Run(2);
    EXPECT_EQ(scene(), "Levels");
    operation->allowActivation = true;
    Finish();
    EXPECT_EQ(calls, 1);

    // The operation is already over, so the callback runs within this call.
    const auto spent = LoadableExtensions::OnComplete(operation, {this, count});
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(spent->isDone());
    EXPECT_EQ(spent->progress(), 1);
}

TEST(LoadableObject, CountsBytesAndKnowsAnAddress) {
    constexpr std::int64_t megabyte = 1024 * 1024;
    EXPECT_EQ(LoadableObject::BytesToString(megabyte * 3 / 2, megabyte * 13 / 4), "1.5/3.25 Mb");
    EXPECT_EQ(LoadableObject::BytesToString(500, 1000), "500/1000 b");
    // The total picks the unit: 1024 is 1 Kb, so 341 becomes 341/1024, or 0.33, while a total of
    // 1000 stays in bytes.
    EXPECT_EQ(LoadableObject::BytesToString(341, 1024), "0.33/1 Kb");

    for (const char* good :
         {"https://127.0.0.1:8000/a%20b?c=d", "https://host", "https://[::1]:443/a", "https://u@host:1/a"})
        EXPECT_TRUE(Download(good).IsValidURL()) << good;
    // Refused are a scheme other than https, an empty host, a space, a port that runs into text
    // and one above 65535.
    for (const char* bad : {"", "http://host/a", "https://", "https:///a", "https://host/a b", "Text/english",
                            "https://127.0.0.1:34597AndroidBundles/x", "https://host:99999/a", "https://:80/a"})
        EXPECT_FALSE(Download(bad).IsValidURL()) << bad;
}

}
